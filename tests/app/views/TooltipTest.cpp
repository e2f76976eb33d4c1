/*
 * Checks Tooltip: where addTooltipToView places the bubble relative to its tip point, which images
 * it uses, how it fades in, and how a tap, a drag away or dismiss end it. The fixture adds a
 * tooltip to a 320 by 480 view under a manual clock and holds it through a QPointer, so tests can
 * see when a dismissed tooltip is deleted. The action records how often it ran and whether the
 * tooltip was still in a view at that moment.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "app/style/FontFactory.h"
#include "app/views/Tooltip.h"
#include "platform/foundation/ManualClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchRouter.h"

namespace {

// The point the bubble hangs from. The frames below are checked against it.
const QPointF kTip{100, 60};

class TooltipTest : public testing::Test {
protected:
    TooltipTest() {
        tooltip = Tooltip::addTooltipToView(screen.get(), kTip, QStringLiteral("Søk på 22 33 44 55?"),
                                            [this] { actionRan(); });
    }

    void actionRan() {
        ++actionRuns;
        // Reads the QPointer first, so a tooltip already deleted also counts as out of view.
        inViewWhenActionRan = tooltip && tooltip->superview() != nullptr;
    }
    // Removed tooltips are freed by a deferred delete, so tests flush those events before checking
    // the QPointer.
    static void deleteDismissed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared first, so the clock is built before the tooltip starts animating and is destroyed
    // after the screen.
    foundation::ManualClockScope time;
    std::unique_ptr<ui::View> screen = std::make_unique<ui::View>(QRectF(0, 0, 320, 480));
    QPointer<Tooltip> tooltip;
    int actionRuns = 0;
    bool inViewWhenActionRan = true;
};

TEST_F(TooltipTest, TheBubbleHangsFromItsTipFittingItsTitle) {
    ASSERT_FALSE(tooltip.isNull());
    EXPECT_EQ(tooltip->superview(), screen.get());
    const double titleWidth = tooltip->titleLabel()->sizeThatFits({}).width();
    // The bubble starts 20 left of the tip at the tip's height. It is 20 wider than its title's
    // fitting width and 52 high, the same value getImageHeight reports.
    EXPECT_EQ(tooltip->frame(), QRectF(kTip.x() - 20, kTip.y(), titleWidth + 20, 52));
    EXPECT_EQ(Tooltip::getImageHeight(), 52);
    EXPECT_EQ(tooltip->titleLabel()->font(), FontFactory::font_OpenSansBoldWithSize(15));
    EXPECT_EQ(tooltip->titleColor(ui::Control::Normal), QColor(Qt::white));
}

TEST_F(TooltipTest, BothBubbleImagesAreInTheBundle) {
    for (const QString& name : {QStringLiteral("tooltip.png"), QStringLiteral("tooltip_active.png")})
        EXPECT_FALSE(ui::Image::named(name).isNull()) << name.toStdString();
    // The stretchable image keeps 32 points on the left and none at the top from stretching.
    EXPECT_EQ(Tooltip::stretchableImageNamed(QStringLiteral("tooltip.png")).capInsets().left, 32);
    EXPECT_EQ(Tooltip::stretchableImageNamed(QStringLiteral("tooltip.png")).capInsets().top, 0);
}

TEST_F(TooltipTest, FadesInOverAThirdOfASecond) {
    // The model alpha is 1 at once, while the presentation value animates from 0. It is between 0
    // and 1 at 150 and fully opaque at 300.
    EXPECT_EQ(tooltip->alpha(), 1);
    EXPECT_EQ(tooltip->presentationAlpha(), 0);
    time.clock.advance(150);
    EXPECT_GT(tooltip->presentationAlpha(), 0);
    EXPECT_LT(tooltip->presentationAlpha(), 1);
    time.clock.advance(150);
    EXPECT_EQ(tooltip->presentationAlpha(), 1);
}

TEST_F(TooltipTest, TappingRemovesItBeforeItsActionRuns) {
    // A tap removes the bubble from the screen before the action runs, so inViewWhenActionRan ends
    // up false.
    ui::TouchRouter::shared().tap(screen.get(), tooltip->frame().center());
    EXPECT_EQ(actionRuns, 1);
    EXPECT_FALSE(inViewWhenActionRan);
    EXPECT_TRUE(screen->subviews().isEmpty());
    deleteDismissed();
    EXPECT_TRUE(tooltip.isNull());
}

TEST_F(TooltipTest, ATouchThatLeavesTheBubbleRunsNothing) {
    // A touch that starts on the bubble and ends outside it neither runs the action nor removes
    // the bubble.
    ui::TouchRouter::shared().drag(screen.get(), tooltip->frame().center(), QPointF(300, 400));
    EXPECT_EQ(actionRuns, 0);
    EXPECT_EQ(tooltip->superview(), screen.get());
}

TEST_F(TooltipTest, DismissTakesItAwayWithoutTheAction) {
    tooltip->dismiss();
    EXPECT_TRUE(screen->subviews().isEmpty());
    deleteDismissed();
    EXPECT_TRUE(tooltip.isNull());
    EXPECT_EQ(actionRuns, 0);
}

TEST(TooltipWithoutViewTest, DismissOfATooltipNeverShownLeavesItToItsCreator) {
    // This tooltip lives on the stack with no superview. dismiss and the flush must leave it
    // alive, and its frame sits 20 left of the tip with zero size.
    Tooltip tooltip(kTip);
    tooltip.dismiss();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tooltip.frame(), QRectF(kTip.x() - 20, kTip.y(), 0, 0));
}

} // namespace
