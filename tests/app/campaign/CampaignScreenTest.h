#pragma once

// A fixture for tests of the campaign screen: a presenting screen on a manual clock that opens
// the campaign screen modally, with the alerts it shows and the addresses it opens recorded.

#include "app/campaign/StuntResultController.h"
#include "platform/foundation/ManualClock.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"

#include "../AlertTest.h"

class CampaignScreenTest : public AlertTest {
protected:
    CampaignScreenTest() {
        presenter.view()->setFrame(QRectF(QPointF(), ui::Device::current().screenSize()));
        presenter.beginAppearanceTransition(true, false);
        presenter.endAppearanceTransition();
    }

    StuntResultController* open(const QString& stuntUrl) {
        presenter.presentViewController(StuntResultController::modalStuntControllerWithUrl(stuntUrl), false);
        auto* navigation = qobject_cast<ui::NavigationController*>(presenter.presentedViewController());
        auto* screen = qobject_cast<StuntResultController*>(navigation->viewControllers().value(0));
        screen->view();
        return screen;
    }
    bool isScreenOpen() const { return presenter.presentedViewController() != nullptr; }
    // Taps the alert's only button and lets its closing and any dismissal run.
    void closeAlert(AlertView* alert) {
        alert->tapButton(0);
        clock.clock.advance(1000);
    }

    foundation::ManualClockScope clock;
    ui::ViewController presenter;
};
