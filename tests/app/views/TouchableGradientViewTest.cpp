/*
 * Checks TouchableGradientView, a cell that stays selected while a finger is on it. The tests
 * cover which touch paths keep it selected, which touch callbacks it passes to its superview, how
 * it draws its two backgrounds with the separator, and how viewHeight is measured. The fixture
 * places a 320 by 60 cell holding a label and a button into a screen that records what reaches it.
 * Each test drives touches through the shared TouchRouter.
 */
#include <memory>

#include <gtest/gtest.h>

#include "app/views/TouchableGradientView.h"
#include "lib/QVView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchRouter.h"

namespace {

// Notes which touch callbacks reach it from the cell.
class RecordingSuperview : public ui::View {
    Q_OBJECT

public:
    using ui::View::View;
    void touchesBegan(const ui::Touch&) override { received.append(QStringLiteral("began")); }
    void touchesMoved(const ui::Touch&) override { received.append(QStringLiteral("moved")); }
    void touchesEnded(const ui::Touch&) override { received.append(QStringLiteral("ended")); }
    void touchesCancelled(const ui::Touch&) override { received.append(QStringLiteral("cancelled")); }

    QStringList received;
};

// A 320 × 60 cell with a label and a button, in a screen that records what the cell passes on.
class TouchableGradientViewTest : public testing::Test {
protected:
    TouchableGradientViewTest() {
        screen->addSubview(cell);
        cell->addSubview(label);
        cell->addSubview(button);
    }
    // Cancels any touch still open, because the router is shared between tests. The destructor
    // body runs before the members are destroyed, so the cancel reaches a cell that is still in
    // its screen.
    ~TouchableGradientViewTest() override { ui::TouchRouter::shared().cancelled(); }

    static ui::TouchRouter& router() { return ui::TouchRouter::shared(); }

    // Only the screen is held by a unique_ptr. The cell, label and button are raw pointers into
    // its subview tree.
    std::unique_ptr<RecordingSuperview> screen = std::make_unique<RecordingSuperview>(QRectF(0, 0, 320, 480));
    TouchableGradientView* cell = new TouchableGradientView(QRectF(0, 0, 320, 60));
    ui::Label* label = new ui::Label(QRectF(10, 10, 200, 20));
    ui::Button* button = new ui::Button(QRectF(250, 10, 60, 40));
};

// kOnCell hits the cell away from both subviews, kOnLabel hits the label, and kOnButton hits the
// button. kOutside lies inside the screen but below the 60-high cell.
const QPointF kOnCell{100, 40};
const QPointF kOnLabel{50, 20};
const QPointF kOnButton{280, 30};
const QPointF kOutside{100, 200};

enum class Step { MoveToCell, MoveToLabel, MoveToButton, MoveOutside, End, Cancel };

struct TouchPathCase {
    const char* name;
    QPointF start;
    // Each step is paired with the selection state the cell must show right after it.
    QList<std::pair<Step, bool>> stepsAndSelected;
};

class TouchPathTest : public TouchableGradientViewTest, public testing::WithParamInterface<TouchPathCase> {};

TEST_P(TouchPathTest, HighlightFollowsTheFingerAndEndsNormal) {
    const TouchPathCase& c = GetParam();
    // Every path starts with the cell selected, including the one that starts on the label.
    ASSERT_TRUE(router().press(screen.get(), c.start));
    EXPECT_TRUE(cell->isSelected());
    for (const auto& [step, selected] : c.stepsAndSelected) {
        switch (step) {
        case Step::MoveToCell:
            router().moved(kOnCell);
            break;
        case Step::MoveToLabel:
            router().moved(kOnLabel);
            break;
        case Step::MoveToButton:
            router().moved(kOnButton);
            break;
        case Step::MoveOutside:
            router().moved(kOutside);
            break;
        case Step::End:
            router().ended(kOnCell);
            break;
        case Step::Cancel:
            router().cancelled();
            break;
        }
        // int(step) is the enum's index, for example 3 for MoveOutside.
        EXPECT_EQ(cell->isSelected(), selected) << "after step " << int(step);
    }
}

// Moving onto the button or out of the cell drops the highlight, and moving back restores it.
// Ending or cancelling leaves the cell normal in every row.
INSTANTIATE_TEST_SUITE_P(
    Paths, TouchPathTest,
    testing::Values(
        TouchPathCase{"tap", kOnCell, {{Step::End, false}}},
        // A label lets touches through to the cell, so it counts as the cell itself.
        TouchPathCase{"onLabel", kOnLabel, {{Step::MoveToLabel, true}, {Step::End, false}}},
        TouchPathCase{"ontoButtonAndBack",
                      kOnCell,
                      {{Step::MoveToButton, false}, {Step::MoveToCell, true}, {Step::End, false}}},
        TouchPathCase{"outsideAndBack",
                      kOnCell,
                      {{Step::MoveOutside, false},
                       {Step::MoveToCell, true},
                       {Step::MoveOutside, false},
                       {Step::End, false}}},
        TouchPathCase{"cancelledWhileHighlighted", kOnCell, {{Step::Cancel, false}}},
        TouchPathCase{"cancelledWhileNormal", kOnCell, {{Step::MoveToButton, false}, {Step::Cancel, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchableGradientViewTest, PassesEveryTouchButTheEndOnToItsSuperview) {
    // The drag from the cell to kOutside passes began and moved up to the screen, but not ended. A
    // press followed by a cancel adds began and cancelled.
    router().drag(screen.get(), kOnCell, kOutside, 1);
    EXPECT_EQ(screen->received, (QStringList{"began", "moved"}));

    router().press(screen.get(), kOnCell);
    router().cancelled();
    EXPECT_EQ(screen->received, (QStringList{"began", "moved", "began", "cancelled"}));
}

TEST_F(TouchableGradientViewTest, ATouchOnItsButtonLeavesTheCellNormal) {
    // A press on the button highlights only the button. The cell stays normal.
    router().press(screen.get(), kOnButton);
    EXPECT_FALSE(cell->isSelected());
    EXPECT_TRUE(button->isHighlighted());
    router().ended(kOnButton);
}

TEST_F(TouchableGradientViewTest, DrawsWhiteOrHighlightedGreyWithTheSeparatorAlongTheBottom) {
    // The cell is taken out of the screen and owned here, so it is drawn alone. Hiding both
    // subviews leaves only its own background. Row 59 is the last of the 60 rows and shows the 204
    // separator grey in both states. The inside is white at first and 235 grey after
    // setHighlightedBackground.
    cell->removeFromSuperview();
    std::unique_ptr<TouchableGradientView> owned(cell);
    label->setHidden(true);
    button->setHidden(true);
    const QPoint inside(5, 5);
    const QPoint bottomRow(5, 59);

    QImage image = QVView::imageFromView(cell);
    EXPECT_EQ(image.pixelColor(inside), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(bottomRow), QColor(204, 204, 204));

    cell->setHighlightedBackground();
    image = QVView::imageFromView(cell);
    EXPECT_EQ(image.pixelColor(inside), QColor(235, 235, 235));
    EXPECT_EQ(image.pixelColor(bottomRow), QColor(204, 204, 204));
}

TEST_F(TouchableGradientViewTest, ViewHeightIsTheLowestVisibleSubviewBottom) {
    // The button's bottom is 10 + 40 = 50 and the label's is 10 + 20 = 30. Hidden subviews are
    // skipped. A cell with no visible subviews, or none at all, gives 0 whatever its own 60
    // height.
    EXPECT_DOUBLE_EQ(cell->viewHeight(), 50);
    button->setHidden(true);
    EXPECT_DOUBLE_EQ(cell->viewHeight(), 30);
    label->setHidden(true);
    EXPECT_DOUBLE_EQ(cell->viewHeight(), 0);
    EXPECT_DOUBLE_EQ(TouchableGradientView(QRectF(0, 0, 320, 60)).viewHeight(), 0);
}

} // namespace

#include "TouchableGradientViewTest.moc"
