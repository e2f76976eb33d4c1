/*
 * Checks how the shared touch router delivers a touch to views, gesture recognisers and buttons.
 * RecordingView logs each touch call as its own name, the call, and the name of the view the touch
 * began in, or "plain" for a view that is no RecordingView. The fixture nests inner (x 200–260, y
 * 20–80) inside cell, the top 100 points of a 320 × 480 root. press, moved and ended drive one
 * touch step by step in root coordinates, while tap and drag give a whole touch in one call.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/PanGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Touch.h"
#include "platform/ui/TouchRouter.h"

using namespace ui;

namespace {

// Writes down each touch call with the name of the view it reached and the view the touch began in.
class RecordingView : public View {
public:
    RecordingView(const QRectF& frame, QString name, QStringList& log)
        : View(frame)
        , m_name(std::move(name))
        , m_log(log) {}

    void touchesBegan(const Touch& touch) override { record(QStringLiteral("began"), touch); }
    void touchesMoved(const Touch& touch) override { record(QStringLiteral("moved"), touch); }
    void touchesEnded(const Touch& touch) override { record(QStringLiteral("ended"), touch); }
    void touchesCancelled(const Touch& touch) override { record(QStringLiteral("cancelled"), touch); }

private:
    void record(const QString& call, const Touch& touch) {
        // dynamic_cast yields null for a view of any other class, and the log names that view
        // "plain".
        const auto* origin = dynamic_cast<RecordingView*>(touch.view());
        m_log.append(m_name + QLatin1Char(' ') + call + QLatin1Char(' ') +
                     (origin ? origin->m_name : QStringLiteral("plain")));
    }

    QString m_name;
    // Refers to the fixture's log, which is declared before root and so outlives it.
    QStringList& m_log;
};

class TouchTest : public testing::Test {
protected:
    TouchTest() {
        root.addSubview(cell);
        cell->addSubview(inner);
    }

    QStringList log;
    View root{QRectF(0, 0, 320, 480)};
    RecordingView* cell = new RecordingView(QRectF(0, 0, 320, 100), QStringLiteral("cell"), log);
    RecordingView* inner = new RecordingView(QRectF(200, 20, 60, 60), QStringLiteral("inner"), log);
    TouchRouter& router = TouchRouter::shared();
};

TEST_F(TouchTest, ATouchStaysWithTheViewItBeganInAcrossSubviews) {
    // (100, 50) lies in cell but left of inner, and moving into inner at (210, 50) still reports
    // to cell.
    router.press(&root, QPointF(100, 50));
    router.moved(QPointF(210, 50));
    router.moved(QPointF(100, 50));
    router.ended(QPointF(100, 50));
    EXPECT_EQ(log, (QStringList{"cell began cell", "cell moved cell", "cell moved cell", "cell ended cell"}));
}

TEST_F(TouchTest, AnInnerViewPassesItsTouchesOnByDefaultWhenNotOverridden) {
    auto* plain = new View(QRectF(10, 10, 20, 20));
    cell->addSubview(plain);
    // (15, 15) hits the plain view, which passes the touch on to cell; the logged origin is still
    // the plain view.
    router.tap(&root, QPointF(15, 15));
    EXPECT_EQ(log, (QStringList{"cell began plain", "cell ended plain"}));
}

struct PanCase {
    bool cancelsTouches;
    QStringList expected;
};

class PanTouchTest : public TouchTest, public testing::WithParamInterface<PanCase> {};

TEST_P(PanTouchTest, ARecognisedPanCancelsTheTouchOnlyWhenItCancelsTouches) {
    int panCalls = 0;
    auto* pan = new PanGestureRecognizer([&] { ++panCalls; });
    pan->setCancelsTouchesInView(GetParam().cancelsTouches);
    root.addGestureRecognizer(pan);

    router.press(&root, QPointF(100, 50));
    router.moved(QPointF(105, 50));
    router.moved(QPointF(130, 50));
    router.ended(QPointF(140, 50));
    // The 105 move still reaches the cell; after the 130 move, the cancelling case logs
    // "cancelled" in place of a second move and an end.
    EXPECT_EQ(log, GetParam().expected);
    EXPECT_EQ(panCalls, 2); // began, then ended
    // Translation is the end point less the start: 140 − 100 = 40.
    EXPECT_EQ(pan->translation(), QPointF(40, 0));
}

INSTANTIATE_TEST_SUITE_P(
    CancelFlag, PanTouchTest,
    testing::Values(PanCase{true, {"cell began cell", "cell moved cell", "cell cancelled cell"}},
                    PanCase{false,
                            {"cell began cell", "cell moved cell", "cell moved cell", "cell ended cell"}}));

TEST_F(TouchTest, ATapRecogniserFiresOnTheViewButLeavesButtonsToThemselves) {
    int taps = 0;
    int buttonTaps = 0;
    cell->addGestureRecognizer(new TapGestureRecognizer([&] { ++taps; }));
    auto* button = new Button(QRectF(10, 10, 40, 40));
    button->addTarget(Control::Event::TouchUpInside, &root, [&] { ++buttonTaps; });
    cell->addSubview(button);

    router.tap(&root, QPointF(30, 30));
    // (30, 30) lies in the button, which spans 10–50, so the button takes the tap and the cell's
    // recogniser does not fire.
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(buttonTaps, 1);

    router.tap(&root, QPointF(100, 50));
    EXPECT_EQ(taps, 1);
    // A recognised tap ends the cell's touch as cancelled rather than ended.
    EXPECT_EQ(log.last(), "cell cancelled cell");

    router.drag(&root, QPointF(100, 50), QPointF(100, 80));
    // A 30-point drag does not count as a tap.
    EXPECT_EQ(taps, 1);
}

TEST_F(TouchTest, AButtonFiresOnlyWhenReleasedInsideAndHighlightsMeanwhile) {
    int buttonTaps = 0;
    auto* button = new Button(QRectF(10, 10, 40, 40));
    button->addTarget(Control::Event::TouchUpInside, &root, [&] { ++buttonTaps; });
    root.addSubview(button);

    router.press(&root, QPointF(20, 20));
    EXPECT_TRUE(button->isHighlighted());
    router.moved(QPointF(80, 20));
    // (80, 20) is outside the 10–50 button, so the highlight goes and a release there fires
    // nothing.
    EXPECT_FALSE(button->isHighlighted());
    router.ended(QPointF(80, 20));
    EXPECT_EQ(buttonTaps, 0);

    button->setEnabled(false);
    router.tap(&root, QPointF(20, 20));
    EXPECT_EQ(buttonTaps, 0);
    // Disabled, the tap neither fires nor highlights: the state holds only the Disabled flag.
    EXPECT_EQ(button->state(), unsigned(Control::Disabled));
}

} // namespace
