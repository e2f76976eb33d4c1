/*
 * Checks how LayoutUtils stacks sections in a scroll view's content view: one column with a
 * 16-point gap between shown sections, two balanced middle columns between full-width top and
 * bottom sections, and whole-point row stacking. Each test builds sections in the fixture's
 * content view, runs one layout call, then reads back frames and the content size. The scroll view
 * is 320 wide with 10-point side insets, so full-width sections come out 300 wide.
 */
#include <gtest/gtest.h>

#include "FixedSizeView.h"
#include "details/rows/LayoutUtils.h"
#include "platform/ui/ScrollView.h"

namespace {

constexpr double kScrollWidth = 320;
constexpr double kSideInset = 10;
// The scroll view's width inside its insets; columns are (300 - 8) / 2 = 146 wide, the right one at 154.
constexpr double kAvailableWidth = kScrollWidth - 2 * kSideInset;

class LayoutUtilsTest : public testing::Test {
protected:
    // The side insets must be set before any layout, since they decide the 300-point width every
    // expectation uses.
    LayoutUtilsTest() {
        m_scrollView.setContentInset(ui::EdgeInsets{0, kSideInset, 0, kSideInset});
        m_scrollView.addSubview(m_contentView);
    }

    // A section of that height at the given y; a plain view fits to the width it is given.
    ui::View* addSection(double height, bool hidden = false, double y = 0) {
        // The 10-point width is a placeholder; layout replaces it with the available width, while
        // the height is kept.
        auto* section = new ui::View(QRectF(0, y, 10, height));
        section->setHidden(hidden);
        m_contentView->addSubview(section);
        return section;
    }

    QList<ui::View*> addSections(const QList<double>& heights) {
        QList<ui::View*> sections;
        for (double height : heights)
            sections.append(addSection(height));
        return sections;
    }

    // Reads back only the y of each frame, in list order, which is all the stacking cases compare.
    static QList<double> ysOf(const QList<ui::View*>& views) {
        QList<double> ys;
        for (const ui::View* view : views)
            ys.append(view->frame().y());
        return ys;
    }

    // The 480 height plays no part in any expected value here.
    ui::ScrollView m_scrollView{QRectF(0, 0, kScrollWidth, 480)};
    ui::View* m_contentView = new ui::View;
};

// One section for a one-column case; startY only shows for sections that layout leaves in place,
// such as hidden or zero-height ones.
struct Section {
    double height;
    bool hidden = false;
    double startY = 0;
};

struct OneColumnCase {
    const char* name;
    QList<Section> sections;
    QList<double> ys;
    double contentHeight;
};

// gtest calls this to print a case, so a failure names the case instead of dumping its bytes.
void PrintTo(const OneColumnCase& oneColumnCase, std::ostream* os) {
    *os << oneColumnCase.name;
}

class OneColumnTest : public LayoutUtilsTest, public testing::WithParamInterface<OneColumnCase> {};

} // namespace

// In "three", 40, 60 and 30 go at 0, 40 + 16 = 56 and 56 + 60 + 16 = 132, and the content is 132 +
// 30 = 162 tall; the hidden case's 320 is its 300 start plus its 20 height, so a hidden section
// still sets the content height.
TEST_P(OneColumnTest, StacksShownSectionsSixteenApartAndFitsTheContent) {
    for (const Section& section : GetParam().sections)
        addSection(section.height, section.hidden, section.startY);

    LayoutUtils::layoutVerticallyScrollView(&m_scrollView, m_contentView);

    EXPECT_EQ(ysOf(m_contentView->subviews()), GetParam().ys);
    EXPECT_EQ(m_contentView->frame().width(), kAvailableWidth);
    EXPECT_EQ(m_scrollView.contentSize(), QSizeF(kAvailableWidth, GetParam().contentHeight));
}

INSTANTIATE_TEST_SUITE_P(
    Sections, OneColumnTest,
    testing::Values(OneColumnCase{"three", {{40}, {60}, {30}}, {0, 56, 132}, 162},
                    OneColumnCase{"zeroHeightSkipped", {{40}, {0, false, 7}, {30}}, {0, 7, 56}, 86},
                    OneColumnCase{
                        "hiddenKeepsItsPlaceAndCounts", {{40}, {20, true, 300}, {30}}, {0, 300, 56}, 320},
                    OneColumnCase{"none", {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutUtilsTest, StackingReturnsItsStartForNoViewsAndSixteenAboveForOnlyHiddenOnes) {
    // Both sections are hidden, so the call must leave their starting y values of 5 and 9 alone.
    const QList<ui::View*> hidden = {addSection(20, true, 5), addSection(30, true, 9)};

    // With nothing shown, 50 comes back unchanged; with only hidden views, 16 less than that comes
    // back.
    EXPECT_EQ(LayoutUtils::verticallyLayoutSubviews({}, 0, 50, 100), 50);
    EXPECT_EQ(LayoutUtils::verticallyLayoutSubviews(hidden, 0, 50, 100), 34);
    EXPECT_EQ(ysOf(hidden), (QList<double>{5, 9}));
}

TEST_F(LayoutUtilsTest, OnlyFlexibleWidthSectionsAreStretchedAfterFitting) {
    // Each of these fits to 80 x 30 whatever width it is offered, so any other width must come
    // from stretching.
    auto* fixed = new FixedSizeView(QSizeF(80, 30));
    auto* flexible = new FixedSizeView(QSizeF(80, 30));
    flexible->setAutoresizingMask(ui::FlexibleWidth);
    m_contentView->addSubview(fixed);
    m_contentView->addSubview(flexible);

    LayoutUtils::layoutVerticallyScrollView(&m_scrollView, m_contentView);

    EXPECT_EQ(fixed->frame(), QRectF(0, 0, 80, 30));
    // The flexible section sits at 30 + 16 = 46, under the fixed one, and is then widened from 80
    // to 300.
    EXPECT_EQ(flexible->frame(), QRectF(0, 46, kAvailableWidth, 30));
}

TEST_F(LayoutUtilsTest, SectionWithoutSuperviewIsSizedButNotPlaced) {
    // This view is never added to the content view, so layout may size it but has no place to put
    // it.
    ui::View loose(QRectF(3, 200, 10, 40));

    LayoutUtils::layoutVerticallyScrollView(&m_scrollView, m_contentView, {&loose});

    // Only the width changes; the 3, 200 origin and the 40 height stay as they were.
    EXPECT_EQ(loose.frame(), QRectF(3, 200, kAvailableWidth, 40));
}

namespace {

// topHidden hides the 50-point top section; middleOrigins holds the expected top-left of each
// middle section, with x 0 for the left column and 154 for the right.
struct TwoColumnCase {
    const char* name;
    bool topHidden;
    QList<double> middleHeights;
    QList<QPointF> middleOrigins;
    double bottomY;
};

void PrintTo(const TwoColumnCase& twoColumnCase, std::ostream* os) {
    *os << twoColumnCase.name;
}

class TwoColumnTest : public LayoutUtilsTest, public testing::WithParamInterface<TwoColumnCase> {};

} // namespace

// A 50-point top section spans the width, the middle sections share two balanced columns below
// it and a 20-point bottom section spans the width below the taller column.
TEST_P(TwoColumnTest, SplitsTheMiddleSectionsIntoBalancedColumns) {
    // The top section is added first, so the middle sections start at 50 + 16 = 66, or at 0 when
    // it is hidden.
    ui::View* top = addSection(50, GetParam().topHidden);
    const QList<ui::View*> middle = addSections(GetParam().middleHeights);
    ui::View* bottom = addSection(20);

    LayoutUtils::layoutVerticallyScrollView(&m_scrollView, m_contentView, LayoutUtils::Columns::Two, {top},
                                            middle, {bottom});

    QList<QPointF> origins;
    for (const ui::View* view : middle) {
        origins.append(view->frame().topLeft());
        // (300 - 8) / 2 = 146, so both columns have the same width.
        EXPECT_EQ(view->frame().width(), 146);
    }
    EXPECT_EQ(origins, GetParam().middleOrigins);
    // In "overshootTooFarGoesRight" the right column ends at 66 + 100 + 16 + 100 = 282, so the
    // bottom section goes at 282 + 16 = 298.
    EXPECT_EQ(bottom->frame(), QRectF(0, GetParam().bottomY, kAvailableWidth, 20));
    EXPECT_EQ(m_scrollView.contentSize(), QSizeF(kAvailableWidth, GetParam().bottomY + 20));
}

INSTANTIATE_TEST_SUITE_P(
    Sections, TwoColumnTest,
    testing::Values(
        // Half of 100 + 100 + 100 + 32 is 166; the second section overshoots it by 50 > 30.
        TwoColumnCase{
            "overshootTooFarGoesRight", false, {100, 100, 100}, {{0, 66}, {154, 66}, {154, 182}}, 298},
        // The first section overshoots 166 by 34 <= 60 and stays left.
        TwoColumnCase{"smallOvershootStaysLeft", false, {200, 50, 50}, {{0, 66}, {154, 66}, {154, 132}}, 282},
        TwoColumnCase{"singleSectionGoesRight", false, {100}, {{154, 66}}, 182},
        TwoColumnCase{"hiddenTopStartsAtZero", true, {100}, {{154, 0}}, 116},
        // Everything fits the target before the last section, yet the right column gets one.
        TwoColumnCase{"rightColumnNeverEmpty", false, {10, 10, 300}, {{0, 66}, {0, 92}, {154, 66}}, 382}),
    [](const auto& info) { return std::string(info.param.name); });

// The lists are given as top 30, middle 10, bottom 20, and layout follows that order instead of
// the order the views were added in.
TEST_F(LayoutUtilsTest, OneColumnOfThreeListsConcatenatesThem) {
    const QList<ui::View*> sections = addSections({10, 20, 30});

    LayoutUtils::layoutVerticallyScrollView(&m_scrollView, m_contentView, LayoutUtils::Columns::One,
                                            {sections[2]}, {sections[0]}, {sections[1]});

    // 30 at 0, then 10 at 30 + 16 = 46, then 20 at 46 + 10 + 16 = 72.
    EXPECT_EQ(ysOf(sections), (QList<double>{46, 72, 0}));
}

TEST_F(LayoutUtilsTest, TwoColumnsWithoutMiddleViewsPutTheBottomViewsUnderTheTopViews) {
    const QList<ui::View*> sections = addSections({40, 30});

    LayoutUtils::layoutVerticallyScrollView(&m_scrollView, m_contentView, LayoutUtils::Columns::Two,
                                            {sections[0]}, {}, {sections[1]});

    // With no middle views the bottom section follows the top one directly at 40 + 16 = 56, and 56
    // + 30 gives the 86 height.
    EXPECT_EQ(ysOf(sections), (QList<double>{0, 56}));
    EXPECT_EQ(m_contentView->frame().height(), 86);
}

TEST_F(LayoutUtilsTest, RowsStackAtTruncatedWholePointsAndSetTheHeight) {
    // Fractional heights show how row positions are cut down to whole points.
    addSections({10.6, 20.7, 5});
    LayoutUtils::stackRowsAtWholePoints(m_contentView);

    // These rows sit flush with no 16-point gap, at 0, 10 and 30, and the 35 height is the last
    // row's y plus its height of 5.
    EXPECT_EQ(ysOf(m_contentView->subviews()), (QList<double>{0, 10, 30}));
    EXPECT_EQ(m_contentView->frame().height(), 35);
}
