#pragma once

// A fixture for tests of code that shows app alerts: finds the alert on screen, lists its
// buttons, records the URLs that are opened, and closes whatever alert a test leaves open.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/alerts/AlertView.h"
#include "platform/ui/Application.h"

class AlertTest : public testing::Test {
protected:
    AlertTest() { ui::Application::shared().setUrlOpener(&opener); }
    ~AlertTest() override {
        for (ui::DialogView* dialog : ui::DialogView::shownDialogs())
            dialog->dismiss(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::Application::shared().setUrlOpener(nullptr);
    }

    // The one dialog on screen, as an app alert.
    static AlertView* shownAlert() {
        const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
        EXPECT_EQ(shown.size(), 1);
        return shown.isEmpty() ? nullptr : qobject_cast<AlertView*>(shown.last());
    }
    static QStringList buttonTitles(const AlertView* alert) {
        QStringList titles;
        for (int i = 0; i < alert->numberOfButtons(); ++i)
            titles.append(alert->buttonTitleAtIndex(i));
        return titles;
    }

    ui::RecordingUrlOpener opener;
};
