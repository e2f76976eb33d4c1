/*
 * Tests three layout views: a grid that flows children left to right into rows, a vertical layout
 * that stacks children and squeezes them when they overflow, and a button whose background colour
 * follows its enabled and highlighted state. Each parameterised row gives the children's sizes and
 * the frames expected after layoutIfNeeded, and rows are named by index.
 */
#include <gtest/gtest.h>

#include "lib/QVGridLayout.h"
#include "lib/QVSolidBackgroundButton.h"
#include "lib/QVVerticalLinearLayout.h"

namespace {

struct GridCase {
    const char* name;
    QList<QSizeF> children;
    QList<QPointF> expectedOrigins;
    qreal expectedHeight;
};

class GridLayoutTest : public testing::TestWithParam<GridCase> {};

// A grid 100 points wide with paddings of 10 across and 5 down.
TEST_P(GridLayoutTest, ChildrenFlowIntoRows) {
    // The grid keeps its origin and width; only its height changes to fit the rows.
    QVGridLayout grid(QRectF(7, 8, 100, 0), 10, 5);
    for (const QSizeF& size : GetParam().children)
        grid.addChild(new ui::View(QRectF(QPointF(), size)));
    grid.layoutIfNeeded();

    QList<QPointF> origins;
    for (const ui::View* child : grid.subviews())
        origins.append(child->frame().topLeft());
    EXPECT_EQ(origins, GetParam().expectedOrigins);
    EXPECT_EQ(grid.frame(), QRectF(7, 8, 100, GetParam().expectedHeight));
}

// In the first row, 40 + 10 + 40 = 90 fits in 100, so the third child starts a row at y 30 + 5 =
// 35, giving height 35 + 10 = 45. Two children 45 wide need 45 + 10 + 45 = 100, an exact fit, so
// they share a row. A 120-wide child sits at y 5 and the next at 5 + 10 + 5 = 20, giving height
// 30. An empty grid has height 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, GridLayoutTest,
    testing::Values(GridCase{"two in a row", {{40, 20}, {40, 30}, {40, 10}}, {{0, 0}, {50, 0}, {0, 35}}, 45},
                    GridCase{"exact fit stays in the row", {{45, 10}, {45, 10}}, {{0, 0}, {55, 0}}, 10},
                    GridCase{"too wide starts a row", {{120, 10}, {40, 10}}, {{0, 5}, {0, 20}}, 30},
                    GridCase{"empty", {}, {}, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(GridLayoutTest, DeletingAllChildrenLeavesAnEmptyGrid) {
    QVGridLayout grid(QRectF(0, 0, 100, 50), 0, 0);
    // QPointer goes null once the view is deleted, which is how the test sees that
    // deleteAllChildren freed it.
    QPointer<ui::View> child = new ui::View(QRectF(0, 0, 10, 10));
    grid.addChild(child);
    grid.deleteAllChildren();
    grid.layoutIfNeeded();
    EXPECT_TRUE(child.isNull());
    EXPECT_EQ(grid.frame().height(), 0);
}

struct LinearCase {
    const char* name;
    unsigned mask;
    QList<qreal> heights;
    QList<QRectF> expectedFrames;
    qreal expectedHeight;
};

class LinearLayoutTest : public testing::TestWithParam<LinearCase> {};

// A layout 200 by 100 points; the first child is 50 wide with a flexible width, the others 60 wide.
TEST_P(LinearLayoutTest, SubviewsStackAndShareTheHeightWhenTooTall) {
    QVVerticalLinearLayout layout(QRectF(0, 0, 200, 100));
    layout.setAutoresizingMask(GetParam().mask);
    for (qsizetype index = 0; index < GetParam().heights.size(); ++index) {
        // Every child starts at (5, 5); the expected frames show each moved to x 0 and stacked
        // from y 0, with only the flexible first child widened to the full 200.
        auto* child = new ui::View(QRectF(5, 5, index == 0 ? 50 : 60, GetParam().heights.at(index)));
        if (index == 0)
            child->setAutoresizingMask(ui::FlexibleWidth);
        layout.addSubview(child);
    }
    layout.layoutIfNeeded();

    QList<QRectF> frames;
    for (const ui::View* child : layout.subviews())
        frames.append(child->frame());
    EXPECT_EQ(frames, GetParam().expectedFrames);
    EXPECT_EQ(layout.frame().height(), GetParam().expectedHeight);
}

// Children that fit keep their heights, and the layout stays 100 tall. Children that overflow
// share the 100 equally: three get 33 each at y 0, 33 and 66, and four get 25 each. With a
// flexible height, the layout instead grows to the children's total of 80 + 70 = 150.
INSTANTIATE_TEST_SUITE_P(
    Heights, LinearLayoutTest,
    testing::Values(
        LinearCase{"fits", 0, {30, 30}, {{0, 0, 200, 30}, {0, 30, 60, 30}}, 100},
        LinearCase{"squeezed", 0, {50, 50, 50}, {{0, 0, 200, 33}, {0, 33, 60, 33}, {0, 66, 60, 33}}, 100},
        LinearCase{"halves round away",
                   0,
                   {70, 70, 70, 70},
                   {{0, 0, 200, 25}, {0, 25, 60, 25}, {0, 50, 60, 25}, {0, 75, 60, 25}},
                   100},
        LinearCase{
            "flexible height grows", ui::FlexibleHeight, {80, 70}, {{0, 0, 200, 80}, {0, 80, 60, 70}}, 150}),
    [](const auto& info) { return std::to_string(info.index); });

struct ButtonColourCase {
    const char* name;
    bool enabled;
    bool highlighted;
    bool withHighlightColour;
    bool withDisabledColour;
    QColor expected;
};

class SolidButtonTest : public testing::TestWithParam<ButtonColourCase> {};

// Highlighted is set before enabled, so the disabled rows show that being disabled wins over being
// highlighted.
TEST_P(SolidButtonTest, BackgroundFollowsTheState) {
    const ButtonColourCase& c = GetParam();
    QVSolidBackgroundButton button;
    button.setNormalBackgroundColor(Qt::green);
    if (c.withHighlightColour)
        button.setHighlightBackgroundColor(Qt::blue);
    if (c.withDisabledColour)
        button.setDisabledBackgroundColor(Qt::gray);
    button.setHighlighted(c.highlighted);
    button.setEnabled(c.enabled);
    EXPECT_EQ(button.backgroundColor(), c.expected);
}

// A missing highlight or disabled colour falls back to the normal colour, and a disabled button
// uses the disabled colour even when highlighted.
INSTANTIATE_TEST_SUITE_P(
    States, SolidButtonTest,
    testing::Values(ButtonColourCase{"normal", true, false, true, true, Qt::green},
                    ButtonColourCase{"highlighted", true, true, true, true, Qt::blue},
                    ButtonColourCase{"highlighted without colour", true, true, false, true, Qt::green},
                    ButtonColourCase{"disabled", false, false, true, true, Qt::gray},
                    ButtonColourCase{"disabled without colour", false, false, true, false, Qt::green},
                    ButtonColourCase{"disabled and highlighted", false, true, true, true, Qt::gray}),
    [](const auto& info) { return std::to_string(info.index); });

} // namespace
