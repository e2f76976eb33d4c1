/*
 * Checks the chart screen that a PlotController shows for a shared Plot. It covers the grey,
 * full-size hosting view and its titled graph, that appearing again keeps a single hosting view,
 * that a tap dismisses the screen, and which orientations each device idiom allows. The fixture
 * puts a presenting controller on screen with a 320 by 548 view and a plot of two points.
 * present() hands that controller a fresh PlotController. The manual clock lets a test move time
 * forward so that a dismissal can finish.
 */
#include <gtest/gtest.h>

#include "details/chart/PlotController.h"
#include "platform/foundation/ManualClock.h"
#include "platform/ui/Device.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/View.h"
#include "support/DeviceScope.h"

namespace {

class PlotControllerTest : public testing::Test {
protected:
    // The plot member already exists here, because members are initialised before the constructor
    // body runs, so both points are in place before any test presents the controller.
    PlotControllerTest() {
        presenter.view()->setFrame(QRectF(0, 0, 320, 548));
        // A full appearance transition puts the presenter on screen before any controller is
        // presented from it.
        presenter.beginAppearanceTransition(true, false);
        presenter.endAppearanceTransition();
        plot->addValue(100, 2010);
        plot->addValue(300, 2012);
    }

    PlotController* present() {
        auto* controller = new PlotController(plot);
        presenter.presentViewController(controller, false);
        return controller;
    }

    // Declared first, so it is constructed before, and destroyed after, the presenter and
    // everything it presents.
    foundation::ManualClockScope clock;
    ui::ViewController presenter;
    std::shared_ptr<Plot> plot = Plot::plotWithTitle(QStringLiteral("Omsetning - Bakke AS"));
};

TEST_F(PlotControllerTest, ShowsTheChartOverTheWholeViewOnALightGreyBackground) {
    PlotController* controller = present();

    ASSERT_NE(controller->graphView(), nullptr);
    EXPECT_EQ(controller->view()->backgroundColor(), QColor::fromRgbF(0.95, 0.95, 0.95));
    EXPECT_EQ(controller->graphView()->superview(), controller->view());
    // The graph view starts at the controller view's origin and takes its whole size, so it fills
    // the screen in either orientation.
    EXPECT_EQ(controller->graphView()->frame(), QRectF(QPointF(), controller->view()->frame().size()));
    ASSERT_NE(controller->graphView()->hostedGraph(), nullptr);
    // The hosted graph is laid out over exactly the hosting view's bounds.
    EXPECT_EQ(controller->graphView()->hostedGraph()->bounds, controller->graphView()->bounds());
    EXPECT_EQ(controller->graphView()->hostedGraph()->title, QStringLiteral("Omsetning - Bakke AS"));
    EXPECT_EQ(controller->plot(), plot);
}

TEST_F(PlotControllerTest, AppearingAgainReplacesTheChartInsteadOfStackingIt) {
    PlotController* controller = present();
    // Disappearing and then appearing again makes the controller set up its chart a second time,
    // and the count below must still find one hosting view.
    controller->beginAppearanceTransition(false, false);
    controller->endAppearanceTransition();
    controller->beginAppearanceTransition(true, false);
    controller->endAppearanceTransition();

    int hostingViews = 0;
    for (ui::View* subview : controller->view()->subviews())
        hostingViews += qobject_cast<chart::GraphHostingView*>(subview) ? 1 : 0;
    EXPECT_EQ(hostingViews, 1);
}

TEST_F(PlotControllerTest, TapAnywhereClosesTheChart) {
    PlotController* controller = present();
    ASSERT_EQ(presenter.presentedViewController(), controller);
    // The tap lands at (200, 300) in the presenter's view; advancing the manual clock by 1000 lets
    // the dismissal run to its end before the check.
    ui::TouchRouter::shared().tap(presenter.view(), QPointF(200, 300));
    clock.clock.advance(1000);
    EXPECT_EQ(presenter.presentedViewController(), nullptr);
}

struct OrientationCase {
    ui::Idiom idiom;
    ui::InterfaceOrientation orientation;
    bool allowed;
};

class PlotControllerOrientationTest : public testing::TestWithParam<OrientationCase> {};

TEST_P(PlotControllerOrientationTest, TabletsTurnToLandscapeAndPhonesStayPortrait) {
    // Held for the whole test, around the change to the shared device's idiom.
    const DeviceScope device;
    ui::Device::current().setIdiom(GetParam().idiom);
    const PlotController controller(Plot::plotWithTitle(QString()));
    EXPECT_EQ(controller.shouldAutorotateToInterfaceOrientation(GetParam().orientation), GetParam().allowed);
}

using enum ui::InterfaceOrientation;
// Pads allow only the two landscape orientations and phones only upright portrait, so upside-down
// portrait is refused on a phone.
INSTANTIATE_TEST_SUITE_P(Idioms, PlotControllerOrientationTest,
                         testing::Values(OrientationCase{ui::Idiom::Pad, LandscapeLeft, true},
                                         OrientationCase{ui::Idiom::Pad, LandscapeRight, true},
                                         OrientationCase{ui::Idiom::Pad, Portrait, false},
                                         OrientationCase{ui::Idiom::Phone, Portrait, true},
                                         OrientationCase{ui::Idiom::Phone, LandscapeLeft, false},
                                         OrientationCase{ui::Idiom::Phone, PortraitUpsideDown, false}));

} // namespace
