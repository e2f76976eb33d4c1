/*
 * Checks ScrollView offsets, overscroll, paging and touch cancelling under a manual clock. Each
 * test drives a 320 × 400 scroll view inside a 320 × 480 root, using synthetic drags and taps
 * through TouchRouter. ScrollRecorder, the delegate, records every reported offset, the offset at
 * the end of each drag and how many drags began. The offset is checked right after each gesture,
 * and the drawn position as the clock advances.
 */
#include <gtest/gtest.h>

#include "platform/foundation/ManualClock.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchRouter.h"

using namespace ui;

namespace {

class ScrollRecorder : public QObject, public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* scrollView) override { offsets.append(scrollView->contentOffset()); }
    void scrollViewWillBeginDragging(ScrollView*) override { ++dragStarts; }
    void scrollViewDidEndDragging(ScrollView* scrollView, bool) override {
        endOffsets.append(scrollView->contentOffset());
    }

    QList<QPointF> offsets;
    QList<QPointF> endOffsets;
    int dragStarts = 0;
};

class ScrollViewTest : public testing::Test {
protected:
    ScrollViewTest() {
        root.addSubview(scroll);
        scroll->setContentSize(QSizeF(320, 1000));
        // Content 1000 high in a view 400 high gives offsets from 0 to 600.
        scroll->setDelegate(&recorder);
    }
    // When toY is above fromY the finger moves up and the offset grows; when it is below, the
    // offset moves toward the top.
    void drag(qreal fromY, qreal toY) {
        TouchRouter::shared().drag(&root, QPointF(100, fromY), QPointF(100, toY));
    }

    foundation::ManualClockScope clock;
    ScrollRecorder recorder;
    View root{QRectF(0, 0, 320, 480)};
    ScrollView* scroll = new ScrollView(QRectF(0, 0, 320, 400));
};

TEST_F(ScrollViewTest, AnimatedOffsetIsSetAtOnceAndDrawnOverTheDuration) {
    auto* child = new View(QRectF(0, 200, 10, 10));
    scroll->addSubview(child);
    scroll->setContentOffset(QPointF(0, 100), true);
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 100));
    EXPECT_EQ(recorder.offsets, QList<QPointF>{QPointF(0, 100)});
    // The offset changes at once, but the child is still drawn at 200 until the clock runs.
    EXPECT_EQ(child->geometry().top(), 200);

    clock.clock.advance(150);
    // Halfway through the 300 ms, the drawn origin is halfway to 100.
    EXPECT_EQ(scroll->presentationBoundsOrigin(), QPointF(0, 50));
    clock.clock.advance(150);
    // At 300 ms the child is drawn at 200 − 100 = 100.
    EXPECT_EQ(child->geometry().top(), 100);

    // An inset set inside an animation block still takes effect at once, and the lowest offset
    // becomes −40.
    Animation::animate(0.3, [&] { scroll->setContentInset(EdgeInsets{40, 0, 0, 0}); });
    EXPECT_EQ(scroll->contentInset().top, 40);
    EXPECT_EQ(scroll->minimumContentOffset(), QPointF(0, -40));
}

struct OverscrollCase {
    const char* name;
    QSizeF contentSize;
    EdgeInsets inset;
    bool alwaysBounce;
    qreal startOffset;
    qreal dragBy; // positive: the finger moves down, pulling past the top
    qreal atEndOfDrag;
    qreal atRest;
};

class OverscrollTest : public ScrollViewTest, public testing::WithParamInterface<OverscrollCase> {};

TEST_P(OverscrollTest, DragPastAnEndReportsTheOverscrollThenSettles) {
    const OverscrollCase& c = GetParam();
    scroll->setContentSize(c.contentSize);
    scroll->setContentInset(c.inset);
    scroll->setAlwaysBounceVertical(c.alwaysBounce);
    scroll->setContentOffset(QPointF(0, c.startOffset));
    recorder.offsets.clear();

    drag(200, 200 + c.dragBy);
    EXPECT_EQ(recorder.endOffsets, QList<QPointF>{QPointF(0, c.atEndOfDrag)});
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, c.atRest));
    EXPECT_FALSE(scroll->isDragging());
}

// During a drag past an end the offset moves half the finger's distance: 100 down from 0 gives
// −50, 100 up from 600 gives 650, and 100 down from the −40 inset gives −90. Within the range it
// moves fully, from 300 to 400. Content shorter than the view does not move unless alwaysBounce is
// set, where −100 gives 50 before settling back to 0.
INSTANTIATE_TEST_SUITE_P(
    Ends, OverscrollTest,
    testing::Values(OverscrollCase{"past the top", {320, 1000}, {}, false, 0, 100, -50, 0},
                    OverscrollCase{"past the bottom", {320, 1000}, {}, false, 600, -100, 650, 600},
                    OverscrollCase{"past a top inset", {320, 1000}, {40, 0, 0, 0}, false, -40, 100, -90, -40},
                    OverscrollCase{"within the range", {320, 1000}, {}, false, 300, -100, 400, 400},
                    OverscrollCase{"small content stays", {320, 100}, {}, false, 0, 100, 0, 0},
                    OverscrollCase{"small content bouncing", {320, 100}, {}, true, 0, -100, 50, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(ScrollViewTest, WithoutBouncingADragStopsAtTheEnd) {
    scroll->setBounces(false);
    drag(200, 300);
    // Without bouncing, a drag down from 0 ends at 0 instead of −50.
    EXPECT_EQ(recorder.endOffsets, QList<QPointF>{QPointF(0, 0)});
    EXPECT_EQ(recorder.dragStarts, 1);
}

struct PageCase {
    qreal startOffset;
    qreal dragBy;
    qreal page;
};

class PagingTest : public ScrollViewTest, public testing::WithParamInterface<PageCase> {};

TEST_P(PagingTest, ADragSnapsToTheNearestPage) {
    scroll->setFrame(QRectF(0, 0, 100, 100));
    // Three pages of 100 points each.
    scroll->setContentSize(QSizeF(300, 100));
    scroll->setPagingEnabled(true);
    scroll->setContentOffset(QPointF(GetParam().startOffset, 0));
    TouchRouter::shared().drag(&root, QPointF(50, 50), QPointF(50 + GetParam().dragBy, 50));
    EXPECT_EQ(scroll->contentOffset(), QPointF(GetParam().page * 100, 0));
}

// The offset settles on the page nearest to where the drag left it: −60 from 0 reaches 60 and
// snaps to page 1, while −40 stays at 0. Drags past the first or the last page stay on that page.
INSTANTIATE_TEST_SUITE_P(Pages, PagingTest,
                         testing::Values(PageCase{0, -60, 1}, PageCase{0, -40, 0}, PageCase{100, 60, 0},
                                         PageCase{0, 60, 0}, PageCase{200, -90, 2}));

TEST_F(ScrollViewTest, ScrollingCancelsTheTouchOfAButtonInTheContent) {
    int taps = 0;
    auto* button = new Button(QRectF(0, 100, 320, 100));
    button->addTarget(Control::Event::TouchUpInside, &root, [&] { ++taps; });
    scroll->addSubview(button);
    // The drag starts on the button, but moving 30 points scrolls and cancels the touch.
    drag(150, 120);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(button->isHighlighted());
    // After the drag the offset is 30, so y 150 hits content y 180, which is still on the button.
    TouchRouter::shared().tap(&root, QPointF(100, 150));
    EXPECT_EQ(taps, 1);
}

} // namespace
