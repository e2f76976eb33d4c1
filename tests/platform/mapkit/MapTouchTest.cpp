/*
 * Drives taps and drags through the shared TouchRouter onto a MapView created inside a root view,
 * and records what the MapViewDelegate hears. The fixture centres the map at zoom 12 on one
 * coordinate and stacks two titled pins there, lower first and upper second. This lets one screen
 * point test hit order, callouts and marker images. pinPoint converts the pin's map point into the
 * root's coordinates, because the router takes points in the root's space. Double-tap cases use a
 * manual clock to set the pause between the two taps.
 */
#include <gtest/gtest.h>

#include "platform/foundation/ManualClock.h"
#include "platform/mapkit/MapView.h"
#include "platform/ui/TouchRouter.h"

using namespace mapkit;

namespace {

// Writes down each call as "<call> <pin identity>".
class TouchRecordingDelegate : public QObject, public MapViewDelegate {
    Q_OBJECT

public:
    void mapViewDidTapAnnotation(MapView*, const AnnotationPtr& a) override { record("pin", a); }
    void mapViewDidTapAnnotationView(MapView*, const AnnotationPtr& a) override { record("view", a); }
    void mapViewDidTapCalloutInfo(MapView*, const AnnotationPtr& a) override { record("info", a); }
    // Records drags and zooms caused by a gesture, as opposed to taps on pins.
    void mapViewWasMovedByUser(MapView*) override { calls.append("moved"); }

    // Tests compare this whole list, so every extra or missing call makes them fail.
    QStringList calls;

private:
    void record(const QString& call, const AnnotationPtr& annotation) {
        calls.append(call + ' ' + annotation->identity());
    }
};

class MapTouchTest : public testing::Test {
protected:
    MapTouchTest() {
        // Zoom 12 is the level the drag and double-tap tests compare against afterwards.
        map->setMapContext(MapContext{0, kOslo, 12});
        map->setDelegate(&delegate);
        for (const AnnotationPtr& annotation : {lower, upper}) {
            annotation->setTitle("Title");
            annotation->setPosition(kOslo);
        }
        // upper is added after lower and sits on top of it, so upper is the one that gets marker
        // taps.
        map->addAnnotations({lower, upper});
    }

    // pointFor gives a point in the map's own space; convertPoint moves it into the root's space,
    // where the router works.
    QPointF pinPoint() const { return map->convertPoint(map->pointFor(kOslo), &root); }
    // Gives upper's marker, title and info-button rectangles for its pin at pinPoint.
    AnnotationLayout upperLayout() const { return AnnotationLayout(*upper, pinPoint()); }

    static constexpr Coordinate kOslo{59.913936, 10.752258};
    ui::View root{QRectF(0, 0, 320, 480)};
    MapView* map = MapView::createInContainer(&root, "customer");
    TouchRecordingDelegate delegate;
    AnnotationPtr lower = std::make_shared<Annotation>("lower", "marker");
    AnnotationPtr upper = std::make_shared<Annotation>("upper", "marker");
    ui::TouchRouter& router = ui::TouchRouter::shared();
};

TEST_F(MapTouchTest, ATapOnStackedPinsReachesTheTopmost) {
    // Only the topmost pin hears the tap; lower gets no call.
    router.tap(&root, pinPoint());
    EXPECT_EQ(delegate.calls, QStringList{"pin upper"});
}

TEST_F(MapTouchTest, AMarkerImageStandsOnItsAnchor) {
    map->removeAnnotation(lower);
    QImage flag(20, 40, QImage::Format_ARGB32);
    flag.fill(Qt::blue);
    upper->setImage(ui::Image(flag), QPointF(0.5, 1.0));
    // The 20 by 40 image with anchor (0.5, 1.0) stands with its bottom centre on the pin. A tap 10
    // points below misses it; a tap 35 points above falls inside its 40-point height. That gives
    // exactly one call.
    router.tap(&root, pinPoint() + QPointF(0, 10));
    router.tap(&root, pinPoint() + QPointF(0, -35));
    EXPECT_EQ(delegate.calls, QStringList{"pin upper"});
}

TEST_F(MapTouchTest, ATapBesideEveryPinReachesNoOne) {
    // A point 60 points right and 60 points down lies outside both pins' markers.
    router.tap(&root, pinPoint() + QPointF(60, 60));
    EXPECT_TRUE(delegate.calls.isEmpty());
}

struct CalloutTapCase {
    const char* name;
    std::function<QPointF(const AnnotationLayout&)> where;
    QString call;
};

void PrintTo(const CalloutTapCase& tapCase, std::ostream* os) {
    *os << tapCase.name;
}

class CalloutTapTest : public MapTouchTest, public testing::WithParamInterface<CalloutTapCase> {};

TEST_P(CalloutTapTest, AnOpenCalloutTakesTapsOnItsPartsBeforeAnyMarker) {
    // With lower's callout open under upper's marker, the callout's info button and title take
    // taps first. Its marker rect still resolves to the topmost pin, upper.
    lower->showCallout();
    router.tap(&root, GetParam().where(AnnotationLayout(*lower, pinPoint())));
    EXPECT_EQ(delegate.calls, QStringList{GetParam().call});
}

INSTANTIATE_TEST_SUITE_P(
    Parts, CalloutTapTest,
    testing::Values(CalloutTapCase{"InfoButton",
                                   [](const AnnotationLayout& l) { return l.infoButtonRect().center(); },
                                   "info lower"},
                    CalloutTapCase{"Title", [](const AnnotationLayout& l) { return l.titleRect().center(); },
                                   "view lower"},
                    CalloutTapCase{"Marker",
                                   [](const AnnotationLayout& l) { return l.markerRect().center(); },
                                   "pin upper"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapTouchTest, ACalloutWithoutInformationButtonTakesEveryTapOnItAsATapOnTheView) {
    // The point is taken while the button still exists. Once the button is removed, the same point
    // falls on the callout body and counts as a tap on the view.
    const QPointF buttonWithOne = AnnotationLayout(*upper, pinPoint()).infoButtonRect().center();
    upper->setHasInfoButton(false);
    upper->showCallout();
    EXPECT_TRUE(upperLayout().infoButtonRect().isEmpty());
    router.tap(&root, buttonWithOne);
    EXPECT_EQ(delegate.calls, QStringList{"view upper"});
}

TEST_F(MapTouchTest, AHiddenCalloutTakesNoTaps) {
    // Without showCallout, the spot where the info button would be takes no tap and hits no
    // marker.
    router.tap(&root, upperLayout().infoButtonRect().center());
    EXPECT_TRUE(delegate.calls.isEmpty());
}

TEST_F(MapTouchTest, ADragMovesTheMapWithTheFingerAndIsReportedOnce) {
    const QPointF start = pinPoint();
    // The drag is reported as one "moved" call however many steps it takes, and the pin follows
    // the finger's offset of (-100, 50) exactly, with the zoom unchanged.
    router.drag(&root, start, start + QPointF(-100, 50));
    EXPECT_EQ(delegate.calls, QStringList{"moved"});
    const QPointF pinNow = map->convertPoint(map->pointFor(kOslo), &root);
    EXPECT_NEAR(pinNow.x(), start.x() - 100, 1e-6);
    EXPECT_NEAR(pinNow.y(), start.y() + 50, 1e-6);
    EXPECT_EQ(map->zoomLevel(), 12);
}

TEST_F(MapTouchTest, ASmallWobbleIsStillATap) {
    // An offset of (4, 3) is a 5-point move, small enough to still count as a tap on the pin.
    router.drag(&root, pinPoint(), pinPoint() + QPointF(4, 3));
    EXPECT_EQ(delegate.calls, QStringList{"pin upper"});
}

struct DoubleTapCase {
    const char* name;
    qint64 pauseMs;
    QPointF secondTapOffset;
    bool zooms;
};

void PrintTo(const DoubleTapCase& tapCase, std::ostream* os) {
    *os << tapCase.name;
}

class DoubleTapTest : public MapTouchTest, public testing::WithParamInterface<DoubleTapCase> {
protected:
    // Members are built before the constructor body runs, so every tap in these cases runs on the
    // manual clock.
    foundation::ManualClockScope time;
};

TEST_P(DoubleTapTest, TwoQuickTapsOnTheBareMapZoomInAroundThem) {
    // This coordinate lies away from both pins, so the taps land on bare map.
    const Coordinate tapped{59.95, 10.70};
    const QPointF point = map->pointFor(tapped);
    router.tap(&root, map->convertPoint(point, &root));
    time.clock.advance(GetParam().pauseMs);
    router.tap(&root, map->convertPoint(point + GetParam().secondTapOffset, &root));

    if (GetParam().zooms) {
        EXPECT_EQ(map->zoomLevel(), 13);
        EXPECT_EQ(delegate.calls, QStringList{"moved"});
        // The map under the second tap stays put; the rest doubles its distance from it.
        const QPointF second = point + GetParam().secondTapOffset;
        // One zoom level doubles the scale around the second tap S, so the tapped point P moves to
        // S + (P − S) × 2. With an offset of (20, 0), P ends up 20 points left of where it was.
        const QPointF expected = second + (point - second) * 2;
        const QPointF after = map->pointFor(tapped);
        EXPECT_NEAR(after.x(), expected.x(), 1e-6);
        EXPECT_NEAR(after.y(), expected.y(), 1e-6);
    } else {
        EXPECT_EQ(map->zoomLevel(), 12);
        EXPECT_TRUE(delegate.calls.isEmpty());
    }
}

// Together the cases pin the limits: a pause of 300 ms still zooms and 301 ms does not; a second
// tap 20 points away zooms and one 40 points away does not.
INSTANTIATE_TEST_SUITE_P(Taps, DoubleTapTest,
                         testing::Values(DoubleTapCase{"Quick", 100, QPointF(), true},
                                         DoubleTapCase{"JustInTime", 300, QPointF(20, 0), true},
                                         DoubleTapCase{"TooSlow", 301, QPointF(), false},
                                         DoubleTapCase{"TooFarApart", 100, QPointF(40, 0), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The clock never advances, so all three taps are quick. The first two zoom to 13, and the third
// only opens a new pair, so the zoom stays at 13.
TEST_F(MapTouchTest, AThirdQuickTapStartsANewPair) {
    foundation::ManualClockScope time;
    const QPointF point = pinPoint() + QPointF(80, 80);
    for (int tap = 0; tap < 3; ++tap) {
        router.tap(&root, point);
    }
    EXPECT_EQ(map->zoomLevel(), 13);
}

// The delegate is destroyed at the end of its block. The map must then report no delegate, and the
// tap afterwards must reach no one.
TEST(MapDelegateTest, ADestroyedDelegateHearsNothing) {
    ui::View root(QRectF(0, 0, 320, 480));
    MapView* map = MapView::createInContainer(&root, "customer");
    auto annotation = std::make_shared<Annotation>("a", "marker");
    annotation->setPosition(map->center());
    map->addAnnotation(annotation);
    {
        TouchRecordingDelegate delegate;
        map->setDelegate(&delegate);
    }
    EXPECT_EQ(map->delegate(), nullptr);
    ui::TouchRouter::shared().tap(&root, map->pointFor(map->center()));
}

} // namespace

#include "MapTouchTest.moc"
