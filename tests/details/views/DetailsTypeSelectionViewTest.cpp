/*
 * Tests the view that picks a detail type through a segmented control. Each test builds the view
 * from its nib, gives it a 501-point-wide frame and a delegate that records every reported type.
 * The tests then check the segment titles, how each selection mode rebuilds and centres the
 * segments, and that choices made in code and by touch reach the delegate in order. They also
 * cover how removing buttons is bounded and how enabling is passed on to the control.
 */
#include <gtest/gtest.h>

#include <memory>

#include "details/views/DetailsTypeSelectionView.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TouchRouter.h"
#include "support/TestEnvironment.h"

namespace {

// Appends each reported type in arrival order, so repeated reports of the same type stay visible
// as separate entries.
class RecordingSelectionDelegate : public QObject, public CompanyDetailsTypeSelectionViewDelegate {
    Q_OBJECT

public:
    void detailsTypeSelectionView(DetailsTypeSelectionView* /*view*/, int selectedType) override {
        reported.append(selectedType);
    }
    QList<int> reported;
};

class DetailsTypeSelectionViewTest : public testing::Test {
protected:
    void SetUp() override {
        // Takes ownership of the instance the nib loader returns. The 501-point width is odd on
        // purpose, so that centring gives half points and the rounding can be checked.
        m_selector.reset(DetailsTypeSelectionView::loadInstanceFromNib());
        m_selector->setFrame(QRectF(0, 0, 501, 44));
        m_selector->setDelegate(&m_delegate);
    }
    ui::SegmentedControl* control() const { return m_selector->detailTypeSegmentedControl(); }

    TestEnvironment m_environment;
    std::unique_ptr<DetailsTypeSelectionView> m_selector;
    RecordingSelectionDelegate m_delegate;
};

TEST_F(DetailsTypeSelectionViewTest, OffersTheMapPhotoAndHybridTypes) {
    ASSERT_EQ(control()->numberOfSegments(), 3);
    EXPECT_EQ(control()->titleForSegmentAtIndex(0),
              foundation::Strings::localized("CompanyDetailsTypeSelectionViewMap"));
    EXPECT_EQ(control()->titleForSegmentAtIndex(1),
              foundation::Strings::localized("CompanyDetailsTypeSelectionViewPhoto"));
    EXPECT_EQ(control()->titleForSegmentAtIndex(2),
              foundation::Strings::localized("CompanyDetailsTypeSelectionViewHybrid"));
    EXPECT_FALSE(control()->titleForSegmentAtIndex(0).isEmpty());
}

struct ModeCase {
    int mode;
    int segments;
    int selected;
    double x;
    double width;
};

TEST_F(DetailsTypeSelectionViewTest, SelectionModesRebuildAndCentreTheSegments) {
    // Centring is checked with x = (501 - width) / 2. A width of 300 gives 100.5, expected as 101.
    // The empty mode has width 0, which gives 250.5, expected as 251.
    const ModeCase cases[] = {
        {0, 0, ui::SegmentedControl::kNoSegment, 251, 0}, // 250.5 rounds away from zero
        {1, 3, 0, 101, 300},
        {2, 3, ui::SegmentedControl::kNoSegment, 101, 300},
    };
    for (const ModeCase& mode : cases) {
        SCOPED_TRACE(mode.mode);
        m_selector->setDetailsSelectionMode(mode.mode);
        EXPECT_EQ(control()->numberOfSegments(), mode.segments);
        EXPECT_EQ(control()->selectedSegmentIndex(), mode.selected);
        EXPECT_EQ(control()->frame().x(), mode.x);
        EXPECT_EQ(control()->frame().width(), mode.width);
        EXPECT_EQ(m_selector->buttonIndexOffset(), 0);
    }
}

// Mode 1 starts with three 300-wide segments from x 101. Setting type 2 twice gives two reports,
// so a repeated choice is not filtered out. The tap at the control's centre, x 251, falls in the
// second 100-point segment (201 to 301) and reports 1.
TEST_F(DetailsTypeSelectionViewTest, ReportsChoicesMadeInCodeAndByTouch) {
    m_selector->setDetailsSelectionMode(1);
    m_selector->setSelectedType(2);
    m_selector->setSelectedType(2);
    ui::TouchRouter::shared().tap(m_selector.get(), control()->frame().center());
    EXPECT_EQ(m_delegate.reported, (QList<int>{2, 2, 1}));
}

// A count of zero or a negative count leaves all three segments. Removing two from index 1 leaves
// only the first segment.
TEST_F(DetailsTypeSelectionViewTest, RemovingButtonsKeepsToTheCount) {
    m_selector->removeButtonsFromIndex(0, 0);
    m_selector->removeButtonsFromIndex(0, -2);
    EXPECT_EQ(control()->numberOfSegments(), 3);
    m_selector->removeButtonsFromIndex(1, 2);
    EXPECT_EQ(control()->numberOfSegments(), 1);
}

TEST_F(DetailsTypeSelectionViewTest, DisablingTheSelectorDisablesItsControl) {
    m_selector->setEnabled(false);
    EXPECT_FALSE(control()->isEnabled());
    m_selector->setEnabled(true);
    EXPECT_TRUE(control()->isEnabled());
}

} // namespace

#include "DetailsTypeSelectionViewTest.moc"
