/*
 * Exercises controls placed in a 320 by 480 root view and tapped through TouchRouter. ValueChanged
 * events are counted, which tells real changes apart from taps that leave the value as it was.
 * Segment removal and NibRegistry loading are checked without the fixture.
 */
#include <gtest/gtest.h>

#include "platform/ui/NibRegistry.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TouchRouter.h"

using namespace ui;

namespace {

class ControlsTest : public testing::Test {
protected:
    // Counts value changes of the control, which it places in the root.
    void place(Control* control, const QRectF& frame) {
        control->setFrame(frame);
        root.addSubview(control);
        control->addTarget(Control::Event::ValueChanged, &root, [this] { ++changes; });
    }
    void tap(qreal x, qreal y) { TouchRouter::shared().tap(&root, QPointF(x, y)); }

    View root{QRectF(0, 0, 320, 480)};
    int changes = 0;
};

TEST_F(ControlsTest, SegmentedControlSelectsTheTappedSegmentAndReportsOnlyChanges) {
    auto* control =
        new SegmentedControl({QStringLiteral("Kart"), QStringLiteral("Foto"), QStringLiteral("Hybrid")});
    place(control, QRectF(10, 10, 300, 29));
    control->setSelectedSegmentIndex(0);
    // Three segments share 300 points from x 10, each 100 wide, so x 250 falls in segment 2 and x
    // 150 in segment 1.
    tap(250, 20);
    EXPECT_EQ(control->selectedSegmentIndex(), 2);
    tap(250, 20);
    tap(150, 20);
    EXPECT_EQ(control->selectedSegmentIndex(), 1);
    // Only two changes count: tapping segment 2 again sent none, and neither did the selection set
    // from code.
    EXPECT_EQ(changes, 2);
    // An index past the last segment leaves no segment selected.
    control->setSelectedSegmentIndex(7);
    EXPECT_EQ(control->selectedSegmentIndex(), SegmentedControl::kNoSegment);
}

struct RemovalCase {
    const char* name;
    int selected;
    int removed;
    int selectedAfter;
};

class SegmentRemovalTest : public testing::TestWithParam<RemovalCase> {};

TEST_P(SegmentRemovalTest, TheSelectionStaysWithItsSegment) {
    SegmentedControl control({QStringLiteral("Kart"), QStringLiteral("Foto"), QStringLiteral("Hybrid")});
    control.setSelectedSegmentIndex(GetParam().selected);
    control.removeSegmentAtIndex(GetParam().removed);
    EXPECT_EQ(control.selectedSegmentIndex(), GetParam().selectedAfter);
}

INSTANTIATE_TEST_SUITE_P(Removals, SegmentRemovalTest,
                         testing::Values(RemovalCase{"before", 2, 0, 1}, RemovalCase{"selected", 1, 1, -1},
                                         RemovalCase{"after", 0, 2, 0}, RemovalCase{"outside", 1, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, SegmentsSizedToTheirTitlesTakeTapsWhereTheyAreDrawn) {
    auto* control = new SegmentedControl({QStringLiteral("Kart"), QStringLiteral("Satellittfoto")});
    control->setApportionsSegmentWidthsByContent(true);
    control->sizeToFit();
    place(control, QRectF(QPointF(0, 0), control->frame().size()));
    const QList<QRectF> rects = control->segmentRects();
    ASSERT_EQ(rects.size(), 2);
    EXPECT_GT(rects[1].width(), rects[0].width());
    EXPECT_DOUBLE_EQ(rects[1].right(), control->frame().width());
    // A tap two points past the first segment's right edge already selects segment 1, so hit
    // testing follows the uneven drawn widths rather than equal halves.
    tap(rects[0].right() + 2, 10);
    EXPECT_EQ(control->selectedSegmentIndex(), 1);

    control->removeAllSegments();
    control->sizeToFit();
    // With no segments left, sizing to fit gives a width of zero.
    EXPECT_EQ(control->frame().width(), 0);
}

TEST_F(ControlsTest, SwitchFlipsOnATap) {
    auto* toggle = new Switch;
    place(toggle, QRectF(QPointF(10, 10), Switch::kSize));
    tap(20, 20);
    EXPECT_TRUE(toggle->isOn());
    toggle->setOn(false);
    // Only the tap counts; setOn called from code sends no ValueChanged.
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, PageControlStepsTowardsTheTappedSide) {
    auto* pages = new PageControl;
    place(pages, QRectF(0, 100, 320, 37));
    pages->setNumberOfPages(3);
    // A tap on the right half steps forward and one on the left steps back. The page goes 0 to 1
    // to 2, a further tap at the last page stays at 2, and the left tap returns to 1, hence three
    // changes.
    tap(300, 110);
    EXPECT_EQ(pages->currentPage(), 1);
    tap(300, 110);
    tap(300, 110);
    EXPECT_EQ(pages->currentPage(), 2);
    tap(10, 110);
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_EQ(changes, 3);

    pages->setHidesForSinglePage(true);
    pages->setNumberOfPages(1);
    // With one page and hidesForSinglePage set, the control hides and the current page is pulled
    // back to 0.
    EXPECT_TRUE(pages->isHidden());
    EXPECT_EQ(pages->currentPage(), 0);
}

TEST(NibRegistryTest, EachLoadBuildsANewViewAndUnknownNamesGiveNone) {
    NibRegistry::registerBuilder(QStringLiteral("Cell"), [] { return new View(QRectF(0, 0, 320, 60)); });
    std::unique_ptr<View> first(NibRegistry::loadFromNibNamed(QStringLiteral("Cell")));
    std::unique_ptr<View> second(NibRegistry::loadFromNibNamed(QStringLiteral("Cell")));
    ASSERT_NE(first, nullptr);
    // Each load calls the registered builder again, so two loads give two distinct views, and the
    // unique_ptrs here own them.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->frame(), QRectF(0, 0, 320, 60));
    EXPECT_EQ(NibRegistry::loadFromNibNamed(QStringLiteral("Missing")), nullptr);
}

} // namespace
