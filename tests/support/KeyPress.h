#pragma once

// Keys pressed on a window of the code under test.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <QWindow>

// A key, with its modifiers, sent to the window, which hands it to what has its keyboard.
inline void pressIn(QWidget& window, QKeyCombination keys, const QString& text = QString()) {
    QKeyEvent event(QEvent::KeyPress, keys.key(), keys.keyboardModifiers(), text);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}
