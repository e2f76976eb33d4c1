#pragma once

// A click of the mouse on a view of the code under test, delivered to its window as the desktop
// delivers it, so that the keyboard focus follows it as it does there. For programs that link
// Qt6::Test, whose header marks the events as the window system's own.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include "platform/ui/View.h"

inline void clickOn(ui::View* view) {
    ui::View* window = view->rootView();
    const QPointF point = view->convertRect(view->bounds(), nullptr).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, point, window->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QCoreApplication::instance()->notify(window->windowHandle(), &event);
    }
}
