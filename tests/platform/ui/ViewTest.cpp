/*
 * Checks View's layout model: autoresizing of subviews when a superview's frame changes, layout
 * passes that the Qt event loop runs later, coordinate conversion through frame and bounds
 * origins, subview ordering, hit testing and animations. Requests made by setFrame, addSubview or
 * setNeedsLayout are gathered until QCoreApplication::processEvents runs them, or until
 * layoutIfNeeded runs them at once. Tests therefore drain pending passes before counting.
 * Animation tests install a ManualClockScope, so presentation values move only when the test
 * advances the clock, while frame and alpha take the new model value straight away.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/foundation/ManualClock.h"
#include "platform/ui/Animation.h"
#include "platform/ui/View.h"

using namespace ui;

namespace {

// One autoresizing scenario: the child's mask, the size the 100 by 100 parent is given, and the
// child frame expected afterwards.
struct AutoresizingCase {
    unsigned mask;
    QSizeF newSuperSize;
    QRectF expected;
};

class AutoresizingTest : public testing::TestWithParam<AutoresizingCase> {};

// Expected frames split each axis's change among its flexible parts in proportion to their
// lengths. With three flexible parts of 10, 60 and 30 and a width change of +100, x grows by 10 to
// 20 and width by 60 to 120; shrinking to 80 gives 8 and 48. With only width and right margin
// flexible, width gains 100 × 60 / 90. With only the leading margins flexible, the whole change
// moves the origin to (110, 70).
TEST_P(AutoresizingTest, FlexiblePartsShareTheChangeAndARoundTripRestoresTheFrame) {
    const AutoresizingCase& c = GetParam();
    View parent(QRectF(0, 0, 100, 100));
    auto* child = new View(QRectF(10, 20, 60, 50));
    child->setAutoresizingMask(c.mask);
    parent.addSubview(child);

    // Resizing the parent drives autoresizing; only the size changes here, and the origin stays at
    // zero.
    parent.setFrame(QRectF(QPointF(0, 0), c.newSuperSize));
    EXPECT_NEAR(child->frame().x(), c.expected.x(), 1e-3);
    EXPECT_NEAR(child->frame().y(), c.expected.y(), 1e-3);
    EXPECT_NEAR(child->frame().width(), c.expected.width(), 1e-3);
    EXPECT_NEAR(child->frame().height(), c.expected.height(), 1e-3);

    // Going back to 100 by 100 must give back the starting x, width and height to within 1e-9, so
    // the proportional split has to be reversible rather than pile up error.
    parent.setFrame(QRectF(0, 0, 100, 100));
    EXPECT_NEAR(child->frame().x(), 10, 1e-9);
    EXPECT_NEAR(child->frame().width(), 60, 1e-9);
    EXPECT_NEAR(child->frame().height(), 50, 1e-9);
}

// Horizontal margins 10 and 30 around a width of 60; vertical 20 and 30 around a height of 50.
INSTANTIATE_TEST_SUITE_P(
    Masks, AutoresizingTest,
    testing::Values(AutoresizingCase{0, {200, 150}, {10, 20, 60, 50}},
                    AutoresizingCase{18, {200, 150}, {10, 20, 160, 100}},
                    AutoresizingCase{18, {80, 70}, {10, 20, 40, 20}},
                    AutoresizingCase{23, {200, 150}, {20, 20, 120, 100}},
                    AutoresizingCase{23, {80, 70}, {8, 20, 48, 20}},
                    AutoresizingCase{54, {200, 150}, {10, 20, 60 + 100 * 60.0 / 90, 50 + 50 * 50.0 / 80}},
                    AutoresizingCase{54, {80, 70}, {10, 20, 60 - 20 * 60.0 / 90, 50 - 30 * 50.0 / 80}},
                    AutoresizingCase{FlexibleLeftMargin | FlexibleTopMargin, {200, 150}, {110, 70, 60, 50}}));

// Counts how many layout passes reach it, so tests can tell one batched pass from repeated ones.
class CountingView : public View {
public:
    using View::View;
    void layoutSubviews() override { ++passes; }
    int passes = 0;
};

TEST(ViewLayoutTest, OnePassPerBurstOfChangesAndNoneWithoutASizeChange) {
    CountingView view(QRectF(0, 0, 100, 100));
    // Drains any pass left pending by construction before counting starts.
    QCoreApplication::processEvents();
    view.passes = 0;

    // Two resizes and an added subview before the event loop runs must fold into a single pass.
    view.setFrame(QRectF(0, 0, 120, 100));
    view.setFrame(QRectF(0, 0, 140, 100));
    view.addSubview(new View(QRectF(0, 0, 10, 10)));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.passes, 1);

    // Moving the origin without changing the size, and setting the same frame again, must not
    // schedule a pass.
    view.setFrame(QRectF(30, 40, 140, 100));
    view.setFrame(view.frame());
    QCoreApplication::processEvents();
    EXPECT_EQ(view.passes, 1);

    // layoutIfNeeded runs the requested pass at once and clears the request, so the next
    // event-loop turn adds nothing.
    view.setNeedsLayout();
    view.layoutIfNeeded();
    EXPECT_EQ(view.passes, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.passes, 2);
}

TEST(ViewLayoutTest, SubviewsAreLaidOutAfterTheirSuperview) {
    QList<QString> order;
    // Records its name when laid out, so the test sees the order in which passes reach each view.
    struct Named : View {
        Named(QString name, QList<QString>& order)
            : m_name(std::move(name))
            , m_order(order) {}
        void layoutSubviews() override { m_order.append(m_name); }
        QString m_name;
        QList<QString>& m_order;
    };
    Named parent(QStringLiteral("parent"), order);
    auto* child = new Named(QStringLiteral("child"), order);
    parent.addSubview(child);
    QCoreApplication::processEvents();
    order.clear();

    // The child asks first, yet the superview's pass must still come first and then carry on into
    // the child.
    child->setNeedsLayout();
    parent.setNeedsLayout();
    parent.layoutIfNeeded();
    EXPECT_EQ(order, (QList<QString>{QStringLiteral("parent"), QStringLiteral("child")}));
}

// A pass from the top skips branches where nothing changed, but must reach every view that asked,
// however deep, and views that asked before they were added.
TEST(ViewLayoutTest, APassFromTheTopReachesEveryViewThatAsked) {
    CountingView root(QRectF(0, 0, 100, 100));
    auto* middle = new View(QRectF(0, 0, 50, 50));
    auto* deep = new CountingView(QRectF(0, 0, 10, 10));
    middle->addSubview(deep);
    root.addSubview(middle);
    QCoreApplication::processEvents();
    root.passes = deep->passes = 0;

    // Only the deep view asked, so the event-loop pass runs it without running root, even though
    // middle sits between them.
    deep->setNeedsLayout();
    QCoreApplication::processEvents();
    EXPECT_EQ(deep->passes, 1);
    EXPECT_EQ(root.passes, 0);

    // A view that asks for layout while its branch is detached keeps the request, and a later pass
    // from root must find it once the branch is attached.
    auto* detached = new View(QRectF(0, 0, 20, 20));
    auto* waiting = new CountingView(QRectF(0, 0, 5, 5));
    detached->addSubview(waiting);
    waiting->setNeedsLayout();
    middle->addSubview(detached);
    root.layoutIfNeeded();
    EXPECT_EQ(waiting->passes, 1);
}

TEST(ViewGeometryTest, ConvertRectFollowsFramesAndBoundsOrigins) {
    View root(QRectF(0, 0, 320, 480));
    auto* scroller = new View(QRectF(10, 20, 200, 200));
    scroller->setBounds(QRectF(0, 50, 200, 200));
    auto* inner = new View(QRectF(5, 60, 50, 50));
    auto* sibling = new View(QRectF(100, 100, 10, 10));
    root.addSubview(scroller);
    scroller->addSubview(inner);
    root.addSubview(sibling);

    // Here nullptr means the top of the hierarchy. Trace: (1, 2) plus inner's origin (5, 60) gives
    // (6, 62) in scroller's bounds. Subtracting scroller's bounds origin (0, 50) gives (6, 12),
    // and adding its frame origin (10, 20) gives (16, 32). Converting to sibling then subtracts
    // (100, 100), giving (-84, -68).
    EXPECT_EQ(inner->convertRect(QRectF(1, 2, 3, 4), nullptr), QRectF(16, 32, 3, 4));
    EXPECT_EQ(inner->convertRect(QRectF(1, 2, 3, 4), sibling), QRectF(-84, -68, 3, 4));
    EXPECT_EQ(sibling->convertRectFrom(QRectF(1, 2, 3, 4), inner), QRectF(-84, -68, 3, 4));
    EXPECT_EQ(inner->convertPointFrom(QPointF(16, 32), nullptr), QPointF(1, 2));
    // The widget follows the model, shifted by the scroll offset and rounded to pixels.
    EXPECT_EQ(inner->geometry(), QRect(5, 10, 50, 50));
}

TEST(ViewHierarchyTest, InsertionPlacesSubviewsInOrder) {
    View parent;
    auto* a = new View;
    auto* b = new View;
    auto* c = new View;
    auto* d = new View;
    // subviews() lists views from back to front: addSubview appends, and the hit test further down
    // finds the later-added view first.
    parent.addSubview(a);
    parent.addSubview(b);
    parent.insertSubview(c, 0);
    EXPECT_EQ(parent.subviews(), (QList<View*>{c, a, b}));
    parent.insertSubviewAbove(d, c);
    EXPECT_EQ(parent.subviews(), (QList<View*>{c, d, a, b}));
    // Inserting a view that is already a subview moves it: c leaves index 0 and lands just below b
    // instead of appearing twice.
    parent.insertSubviewBelow(c, b);
    EXPECT_EQ(parent.subviews(), (QList<View*>{d, a, c, b}));
    // bringSubviewToFront moves d to the end of the list, and sendSubviewToBack moves b to the
    // start.
    parent.bringSubviewToFront(d);
    parent.sendSubviewToBack(b);
    EXPECT_EQ(parent.subviews(), (QList<View*>{b, a, c, d}));

    // Removal unlinks in both directions, and the removed view is then deleted by the test rather
    // than left to the parent.
    c->removeFromSuperview();
    EXPECT_EQ(parent.subviews(), (QList<View*>{b, a, d}));
    EXPECT_EQ(c->superview(), nullptr);
    delete c;
}

// One change to the front view, and whether a point on the overlap should still land on that view.
struct HitCase {
    const char* name;
    std::function<void(View* front)> change;
    bool frontHit;
};

TEST(ViewHitTestTest, HiddenTransparentAndNonInteractiveViewsAreSkipped) {
    const HitCase cases[] = {
        {"visible", [](View*) {}, true},
        {"hidden", [](View* v) { v->setHidden(true); }, false},
        {"alpha 0", [](View* v) { v->setAlpha(0); }, false},
        {"alpha 0.5", [](View* v) { v->setAlpha(0.5); }, true},
        {"no interaction", [](View* v) { v->setUserInteractionEnabled(false); }, false},
    };
    // Each case builds a fresh tree, so one case's change to front never carries into the next.
    for (const HitCase& c : cases) {
        View root(QRectF(0, 0, 100, 100));
        auto* back = new View(QRectF(0, 0, 50, 50));
        auto* front = new View(QRectF(0, 0, 50, 50));
        root.addSubview(back);
        root.addSubview(front);
        c.change(front);
        // back and front share a frame, so a skipped front view lets the point fall through to
        // back. Alpha 0.5 is still hit; only 0 is skipped.
        EXPECT_EQ(root.hitTest(QPointF(10, 10)), c.frontHit ? front : back) << c.name;
        // (50, 10) lies on the subviews' far edge, which frames exclude, so root itself is
        // returned. (100, 10) is outside root and gives nullptr.
        EXPECT_EQ(root.hitTest(QPointF(50, 10)), &root) << c.name;
        EXPECT_EQ(root.hitTest(QPointF(100, 10)), nullptr) << c.name;
    }
}

TEST(ViewAnimationTest, ModelChangesAtOnceWhileTheDrawingFollowsTheClock) {
    // clock.advance counts milliseconds: 150 is half of the 0.3-second animation, and 300 ends it.
    foundation::ManualClockScope clock;
    View parent(QRectF(0, 0, 400, 400));
    auto* view = new View(QRectF(0, 0, 100, 100));
    parent.addSubview(view);
    bool completed = false;

    // The frame set inside the block is the model value at once; the drawn frame starts from the
    // old one and moves over 0.3 seconds.
    Animation::animate(
        0.3, [&] { view->setFrame(QRectF(200, 0, 100, 100)); }, [&](bool finished) { completed = finished; });
    EXPECT_EQ(view->frame(), QRectF(200, 0, 100, 100));
    EXPECT_EQ(view->presentationFrame().x(), 0);

    clock.clock.advance(150);
    // 150 of 300 milliseconds gives the midway x of 100.
    EXPECT_NEAR(view->presentationFrame().x(), 100, 1e-6);
    EXPECT_FALSE(completed);

    // At 300 milliseconds the animation ends, completion gets finished true, and the widget
    // geometry takes the final frame.
    clock.clock.advance(150);
    EXPECT_TRUE(completed);
    EXPECT_EQ(view->presentationFrame(), view->frame());
    EXPECT_EQ(view->geometry(), QRect(200, 0, 100, 100));
}

TEST(ViewAnimationTest, AlphaAnimatesAndAChangeOutsideAnAnimationJumps) {
    foundation::ManualClockScope clock;
    View view(QRectF(0, 0, 10, 10));
    // Half of a one-second fade from 1 to 0 gives presentation alpha 0.5.
    Animation::animate(1, [&] { view.setAlpha(0); });
    clock.clock.advance(500);
    EXPECT_NEAR(view.presentationAlpha(), 0.5, 1e-6);
    // A change made outside any animation block sets presentationAlpha straight to the new value
    // while the earlier fade is still running.
    view.setAlpha(1);
    EXPECT_EQ(view.presentationAlpha(), 1);
}

} // namespace
