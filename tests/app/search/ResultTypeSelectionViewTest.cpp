#include <gtest/gtest.h>

#include <QImage>

#include "../RunningApp.h"
#include "app/search/ResultTypeSelectionView.h"
#include "app/style/DesignElements.h"
#include "platform/ui/SegmentedControl.h"

namespace {

class ResultTypeStripTest : public testing::TestWithParam<ui::Idiom> {};

// The pixels of the area on the shot that differ from the colour, outside the rectangle left out.
int pixelsOtherThan(const QImage& shot, const QRect& area, const QRect& leftOut, const QColor& colour) {
    int others = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!leftOut.contains(x, y) && shot.pixelColor(x, y) != colour)
                ++others;
        }
    }
    return others;
}

} // namespace

// The strip around the result-type selector is the style's grey all over: the map under the
// list, its tiles loaded, does not show through it.
TEST_P(ResultTypeStripTest, TheMapDoesNotShowThroughTheStripAroundTheSelector) {
    RunningApp app(GetParam());
    app.serveMapServices();
    app.searchFromMenu(QStringLiteral("hansen"));
    BaseSearchController* search = app.waitForResults();
    ASSERT_NE(search, nullptr);
    ResultTypeSelectionView* selector = search->resultTypeView();
    ASSERT_FALSE(selector->isHidden());

    const QImage shot = app.window()->grab().toImage();

    const QRect strip = selector->convertRect(selector->bounds(), nullptr).toRect();
    ui::SegmentedControl* control = selector->resultTypeSegmentedControl();
    // The control's rounded outline may blend into the pixel around it.
    const QRect controlArea =
        control->convertRect(control->bounds(), nullptr).toRect().adjusted(-1, -1, 1, 1);
    EXPECT_EQ(pixelsOtherThan(shot, strip, controlArea, DesignElements::backgroundGreyColor()), 0);
}

INSTANTIATE_TEST_SUITE_P(Idioms, ResultTypeStripTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);
