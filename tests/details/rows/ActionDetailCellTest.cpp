/*
 * Checks ActionDetailCell, a detail row with an optional icon, a title, a second value line and a
 * tap action, laid out 300 points wide. laidOutCell sets the width, lays the cell out, and then
 * fits its height to the content; the layout assertions rely on that order. The tests cover label
 * positions with and without an icon, that empty texts create no labels, that a tap passes the
 * cell to the action, and that a locked row draws the pressed background colour.
 */
#include <gtest/gtest.h>

#include "app/style/DesignElements.h"
#include "details/rows/ActionDetailCell.h"
#include "lib/QVView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchRouter.h"

namespace {

ui::Image icon() {
    QImage image(24, 20, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return ui::Image(image);
}

// Starts the height at 0 so that only sizeToFit, after layout, sets it from the labels.
ActionDetailCell* laidOutCell(ui::View& parent, const DetailData& data, double width) {
    auto* cell = new ActionDetailCell(data);
    parent.addSubview(cell);
    cell->setFrame(QRectF(0, 0, width, 0));
    cell->layoutSubviews();
    cell->sizeToFit();
    return cell;
}

struct RowCase {
    const char* name;
    bool withIcon;
    QPointF titleOrigin;
    QPointF valueOrigin;
};

void PrintTo(const RowCase& rowCase, std::ostream* os) {
    *os << rowCase.name;
}

class ActionDetailCellLayoutTest : public testing::TestWithParam<RowCase> {};

TEST_P(ActionDetailCellLayoutTest, TitleAndSecondLineStandRightOfTheIconColumn) {
    const RowCase& c = GetParam();
    ui::View parent(QRectF(0, 0, 300, 200));
    const DetailData data = DetailData::dataWithIcon(
        c.withIcon ? icon() : ui::Image(), QStringLiteral("Ring"), QStringLiteral("22 33 44 55"), {});
    const ActionDetailCell* cell = laidOutCell(parent, data, 300);

    ASSERT_NE(cell->title(), nullptr);
    ASSERT_NE(cell->value(), nullptr);
    EXPECT_EQ(cell->iconView() != nullptr, c.withIcon);
    if (c.withIcon) {
        // The 24 × 20 icon keeps its image size and stands at x 16, y 18.
        EXPECT_EQ(cell->iconView()->frame(), QRectF(16, 18, 24, 20));
    }
    EXPECT_EQ(cell->title()->frame().topLeft(), c.titleOrigin);
    // Both labels stop 10 points short of the right edge. With an icon, the title starts at 56 and
    // is 300 − 56 − 10 = 234 wide.
    EXPECT_EQ(cell->title()->frame().width(), 300 - c.titleOrigin.x() - 10);
    EXPECT_EQ(cell->value()->frame().topLeft(), c.valueOrigin);
    EXPECT_EQ(cell->value()->frame().width(), 300 - c.valueOrigin.x() - 10);
    // The cell's height is the value line's bottom plus a 12-point bottom inset.
    EXPECT_EQ(cell->frame().size(), QSizeF(300, cell->value()->frame().bottom() + 12));
}

// With an icon, the title starts 16 points after the icon's right edge at 40. Without an icon, it
// starts at the 16-point left inset. In both cases the value line sits one point further right
// than the title.
INSTANTIATE_TEST_SUITE_P(Rows, ActionDetailCellLayoutTest,
                         testing::Values(RowCase{"WithIcon", true, {56, 15}, {57, 37}},
                                         RowCase{"WithoutIcon", false, {16, 15}, {17, 37}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ActionDetailCellTest, EmptyTextsMakeNoLabelsAndTheCellFitsToItsInsets) {
    ui::View parent(QRectF(0, 0, 300, 200));
    const ActionDetailCell* cell = laidOutCell(parent, DetailData(), 300);
    EXPECT_EQ(cell->title(), nullptr);
    EXPECT_EQ(cell->value(), nullptr);
    EXPECT_TRUE(cell->subviews().isEmpty());
    // With no labels, the fitted height is just the 12-point inset.
    EXPECT_EQ(cell->frame().height(), 12);
}

TEST(ActionDetailCellTest, TapRunsTheActionWithTheCell) {
    ui::View root(QRectF(0, 0, 300, 200));
    ui::View* tapped = nullptr;
    const DetailData data = DetailData::dataWithIcon({}, QStringLiteral("Ring"), QString(),
                                                     [&](ui::View* view) { tapped = view; });
    ActionDetailCell* cell = laidOutCell(root, data, 300);

    // The cell starts at the root's origin, so the point (100, 20) on the root lands inside it.
    ui::TouchRouter::shared().tap(&root, QPointF(100, 20));
    EXPECT_EQ(tapped, cell);
}

TEST(ActionDetailCellTest, LockedRowDrawsThePressedBackground) {
    ui::View parent(QRectF(0, 0, 300, 200));
    ActionDetailCell* normal = laidOutCell(parent, DetailData(), 300);
    ActionDetailCell* locked = laidOutCell(parent, DetailData(), 300);
    locked->lockBgToPressedState();

    // Both cells are empty, so pixel (5, 5) shows only the background: white normally, and the
    // highlighted control colour when locked.
    EXPECT_EQ(QVView::imageFromView(normal).pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(QVView::imageFromView(locked).pixelColor(5, 5), DesignElements::controlHighlightedColor());
}

} // namespace
