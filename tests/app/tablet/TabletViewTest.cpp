/*
 * Drives TabletView inside a launched app on a simulated iPad. A FrameScreen pushed onto the app's
 * navigation controller loads the view and forwards viewWillAppear to it, and a RecordingHost
 * delegate logs every slide animation callback. A manual clock lets animations finish only when a
 * test advances it, so tests can inspect both the running and the settled state. The tests cover
 * the left bar button items, sliding the left pane out and in, the map style selector, pushing and
 * popping child controllers in the pane, and the lifetime of the frame once its screen is popped.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "../../details/LaunchedApp.h"

#include "app/BaseController.h"
#include "app/tablet/TabletView.h"
#include "platform/foundation/ManualClock.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/View.h"
#include "support/DeviceScope.h"

namespace {

// Appends one short name per delegate callback, so a test can compare the whole order of calls as
// one list.
class RecordingHost : public QObject, public TabletViewDelegate {
public:
    void willStartAnimatingSlideOutLeftView() override { calls.append("willStartOut"); }
    void didStartAnimatingSlideOutLeftView() override { calls.append("didStartOut"); }
    void didFinishAnimatingSlideOutLeftView() override { calls.append("didFinishOut"); }
    void willStartAnimatingSlideInLeftView() override { calls.append("willStartIn"); }
    void didStartAnimatingSlideInLeftView() override { calls.append("didStartIn"); }
    void didFinishAnimatingSlideIntLeftView() override { calls.append("didFinishIn"); }
    QStringList calls;
};

// A screen that shows a tablet frame, as the tablet screens do.
class FrameScreen : public BaseController {
public:
    // Keeps the loaded TabletView in frame as well as installing it as the screen's view, so the
    // fixture can reach it after the push.
    void loadView() override {
        frame = TabletView::loadInstanceFromNib();
        setView(frame);
    }
    void viewWillAppear(bool animated) override {
        BaseController::viewWillAppear(animated);
        // Calls the base class first, then lets the frame prepare itself each time the screen is
        // about to show.
        frame->willAppear();
    }
    TabletView* frame = nullptr;
};

class TabletViewTest : public testing::Test {
protected:
    // The push must load the view without animation, since frame is read on the next line and used
    // at once.
    TabletViewTest() {
        frameScreen = new FrameScreen;
        app.delegate.navCon()->pushViewController(frameScreen, false);
        frame = frameScreen->frame;
        frame->setDelegate(&host);
    }
    QList<ui::BarButtonItem*> leftItems() const {
        return frameScreen->navigationItem()->leftBarButtonItems();
    }
    // Each call makes a new controller, which the tests hand to the frame.
    BaseController* child() { return new BaseController; }

    // Members are built in declaration order and destroyed in reverse. The device is therefore set
    // to an iPad on 7.0 before the app launches, and it is reset only after the app is gone.
    DeviceScope device{QStringLiteral("7.0"), ui::Idiom::Pad};
    // Declared before the app, so nothing the app leaves scheduled outlives the clock.
    foundation::ManualClockScope clock;
    LaunchedApp app;
    RecordingHost host;
    FrameScreen* frameScreen = nullptr;
    TabletView* frame = nullptr;
};

TEST_F(TabletViewTest, TheSlideButtonFollowsTheBackButtonBehindTheEdgeSpace) {
    const QList<ui::BarButtonItem*> items = leftItems();
    // On 7.0 with a back button, the left items are a -10 fixed space, the custom back item, an
    // item 30 wide, and the slide-out button last.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->kind(), ui::BarButtonItem::Kind::FixedSpace);
    EXPECT_EQ(items[0]->width(), -10);
    EXPECT_EQ(items[1]->kind(), ui::BarButtonItem::Kind::Custom);
    EXPECT_EQ(items[2]->width(), 30);
    EXPECT_EQ(items[3], frame->slideOutBtn());
}

// A screen without a back button still gets the slide button, behind the edge space from iOS 7 on.
TEST_F(TabletViewTest, WithoutABackButtonTheSlideButtonStillComes) {
    // With no back button, 7.0 gives two items and 6.1 gives one. The items are cleared on each
    // pass so one version's items do not count toward the next.
    for (const auto& [version, itemCount] : {std::pair{"7.0", 2}, std::pair{"6.1", 1}}) {
        ui::Device::current().setSystemVersion(QString::fromLatin1(version));
        frameScreen->navigationItem()->setLeftBarButtonItems({});

        frame->setSlideButton(frame->slideOutBtn());

        const QList<ui::BarButtonItem*> items = leftItems();
        ASSERT_EQ(items.size(), itemCount) << version;
        EXPECT_EQ(items.last(), frame->slideOutBtn()) << version;
    }
}

// A second tap while the first slide is still running starts the callbacks again but finishes only
// once. After advancing 300, the log holds two will/did pairs and one didFinishOut. The map
// already spans the frame's full width from x 0 during the slide. It returns to its earlier frame
// after sliding in, and each time the bar ends with the matching button.
TEST_F(TabletViewTest, TappingSlideOutTwiceSlidesOnceAndRestoresTheMapAfterSlidingIn) {
    const QRectF mapFrame = frame->mapView()->frame();
    frame->slideOutLeftViewInvoked();
    frame->slideOutLeftViewInvoked();
    EXPECT_EQ(frame->mapView()->frame(), QRectF(0, mapFrame.y(), frame->frame().width(), mapFrame.height()));
    clock.clock.advance(300);
    EXPECT_EQ(host.calls,
              (QStringList{"willStartOut", "didStartOut", "willStartOut", "didStartOut", "didFinishOut"}));
    EXPECT_TRUE(frame->leftView()->isHidden());
    EXPECT_EQ(leftItems().last(), frame->slideInBtn());

    frame->slideInLeftViewInvoked();
    clock.clock.advance(300);
    EXPECT_FALSE(frame->leftView()->isHidden());
    EXPECT_EQ(frame->mapView()->frame(), mapFrame);
    EXPECT_EQ(leftItems().last(), frame->slideOutBtn());
}

TEST_F(TabletViewTest, TheSelectorSwitchesTheMapStyle) {
    frame->configureMapViewWithDelegate(nullptr);
    // Segment 2 gives hybrid. Index 7 leaves the style as it was, and 0 gives vector.
    frame->detailsTypeSelectionView(frame->mapSegmentView(), 2);
    EXPECT_EQ(frame->mapManager()->map()->mapStyle(), MapManager::kMapTypeHybrid);
    frame->detailsTypeSelectionView(frame->mapSegmentView(), 7);
    EXPECT_EQ(frame->mapManager()->map()->mapStyle(), MapManager::kMapTypeHybrid);
    frame->detailsTypeSelectionView(frame->mapSegmentView(), 0);
    EXPECT_EQ(frame->mapManager()->map()->mapStyle(), MapManager::kMapTypeVector);
    EXPECT_EQ(frame->mapManager()->map()->frame().topLeft(), QPointF(0, 0));
}

TEST_F(TabletViewTest, PushesStandAtOnceOrSlideInFromTheLeft) {
    BaseController* first = child();
    frame->pushNewController(first, frameScreen, false);
    // A push without animation puts the child's view at x 0 at once.
    EXPECT_EQ(first->view()->frame().x(), 0);
    BaseController* second = child();
    frame->pushNewController(second, frameScreen, true);
    EXPECT_EQ(second->view()->frame().x(), 0);
    // After an animated push, the model frame is already at 0, while the presentation frame starts
    // one pane width to the left and reaches 0 once the clock has advanced 255.
    EXPECT_EQ(second->view()->presentationFrame().x(), -TabletView::kLeftViewWidth);
    clock.clock.advance(255);
    EXPECT_EQ(second->view()->presentationFrame().x(), 0);
    EXPECT_EQ(frame->numberOfControllers(), 2);
}

TEST_F(TabletViewTest, EachPopTakesOneChildAndItsViewOutOfThePane) {
    // Popping with no children is allowed and leaves the count at zero.
    frame->popFrontMostController();
    EXPECT_EQ(frame->numberOfControllers(), 0);
    QPointer<BaseController> first = child();
    QPointer<BaseController> second = child();
    frame->pushNewController(first, frameScreen, false);
    frame->pushNewController(second, frameScreen, false);
    // Counted after both pushes, so it includes the two child views plus whatever the pane already
    // held.
    const int paneViews = int(frame->leftView()->subviews().size());

    second->popController();
    first->popController();
    EXPECT_EQ(frame->numberOfControllers(), 0);
    // Advancing the clock lets the pop animations finish. Delivering DeferredDelete events then
    // frees both controllers, and their two views leave the pane.
    clock.clock.advance(300);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(frame->leftView()->subviews().size(), paneViews - 2);
}

TEST_F(TabletViewTest, PoppingTheOnlyChildShowsWhatLiesUnderTheChildren) {
    // A view placed in the pane before any push lies under the children. Once the only child is
    // popped, a hit at the pane's centre must find it, and the pane stays visible.
    auto* under = new ui::View;
    under->setFrame(frame->leftView()->bounds());
    frame->leftView()->addSubview(under);
    const QPointF middle = frame->leftView()->bounds().center();
    BaseController* only = child();
    frame->pushNewController(only, frameScreen, false);
    const ui::View* hit = frame->leftView()->hitTest(middle);
    ASSERT_TRUE(hit && hit->isDescendantOfView(only->view()));

    only->popController();
    clock.clock.advance(300);
    EXPECT_EQ(frame->numberOfControllers(), 0);
    EXPECT_FALSE(frame->leftView()->isHidden());
    EXPECT_EQ(frame->leftView()->hitTest(middle), under);
}

TEST_F(TabletViewTest, AChildsPopBlockDoesNotKeepTheFrame) {
    BaseController* orphan = child();
    QObject keeper;
    // The keeper owns the orphan, so the orphan outlives the frame and its screen.
    orphan->setParent(&keeper);
    frame->pushNewController(orphan, frameScreen, false);
    orphan->removeFromParentViewController();
    // Reparented again after removal, so the keeper rather than the frame owns the orphan when the
    // frame is deleted.
    orphan->setParent(&keeper);
    const QPointer<TabletView> keptFrame(frame);
    app.delegate.navCon()->popViewController(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(keptFrame.isNull());
    // The block of a child that outlived its frame does nothing.
    const int screens = int(app.delegate.navCon()->viewControllers().size());
    // Popping the orphan after its frame is gone must leave the navigation stack at the same
    // count.
    orphan->popController();
    EXPECT_EQ(app.delegate.navCon()->viewControllers().size(), screens);
}

TEST_F(TabletViewTest, BackFromAPushedScreenTheSlideButtonMatchesThePane) {
    // After sliding out, pushing and then popping another screen must leave the slide-in button,
    // not the slide-out one, at the end of the left items.
    frame->slideOutLeftViewInvoked();
    clock.clock.advance(300);
    app.delegate.navCon()->pushViewController(new BaseController, false);
    app.delegate.navCon()->popViewController(false);
    EXPECT_EQ(leftItems().last(), frame->slideInBtn());
}

} // namespace
