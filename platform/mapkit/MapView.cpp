/*
 * Combines tiles, polylines and pins into a map view that responds to touch. The stored centre and
 * zoom level are the target, and presentationCamera() adds any running glide. Drawing and hit
 * testing both use the presentation camera, so taps find what is on screen. A touch either drags
 * the camera or becomes a tap, which tests callouts, then markers, then the double-tap zoom. Wheel
 * and keyboard zoom go through the same moveTo, and only user moves, not programmatic ones, are
 * reported to the delegate.
 */
#include "MapView.h"

#include <algorithm>

#include <QLineF>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include "platform/mapkit/AnnotationLayout.h"
#include "platform/mapkit/AnnotationPainter.h"
#include "platform/mapkit/BoxGeometry.h"
#include "platform/mapkit/TileLoader.h"
#include "platform/mapkit/TilePainter.h"
#include "platform/ui/Touch.h"
#include "platform/ui/Window.h"

namespace mapkit {

namespace {

// A touch that wanders further than this is a drag, not a tap.
constexpr qreal kDragThreshold = 10;
const QColor kEmptyMapColor(0xe8, 0xe4, 0xd8);
// About 60 frames per second while a camera glide runs.
constexpr int kAnimationFrameMs = 16;
// The wheel's turn of one notch, in eighths of a degree.
constexpr double kWheelNotch = 120;

} // namespace

MapView::MapView(const QRectF& frame, QString customerId)
    : ui::View(frame)
    , m_customerId(std::move(customerId)) {
    setBackgroundColor(kEmptyMapColor);
    m_animationTimer.setInterval(kAnimationFrameMs);
    connect(&m_animationTimer, &QTimer::timeout, this, &MapView::drawAnimationFrame);
    addZoomKeys();
}

MapView* MapView::createInContainer(ui::View* container, const QString& customerId) {
    auto* mapView = new MapView(container->bounds(), customerId);
    // The map view fills the container and resizes with it.
    mapView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    container->addSubview(mapView);
    return mapView;
}

void MapView::setMapContext(const MapContext& context) {
    setMapStyle(context.style);
    moveTo(MapCamera(context.center, context.zoomLevel, bounds().size()));
}

void MapView::setTileSource(const QString& tileSource) {
    // Reloads even when the source is unchanged, unlike setMapStyle.
    m_tileSource = tileSource;
    reloadTiles();
}

void MapView::setMapStyle(int style) {
    if (m_style != style) {
        m_style = style;
        reloadTiles();
    }
}

void MapView::reloadTiles() {
    // Deleting the old loader also drops its connections, so it triggers no further redraws. With
    // an empty source no tiles are drawn, only the background colour.
    delete m_tiles;
    m_tiles = nullptr;
    if (!m_tileSource.isEmpty()) {
        m_tiles = new TileLoader(TileUrlTemplate::fromBundle(), m_tileSource, m_style, this);
        connect(m_tiles, &TileLoader::tileArrived, this, [this] { update(); });
        connect(m_tiles, &TileLoader::failedTilesDue, this, [this] { update(); });
    }
    update();
}

void MapView::addAnnotation(const AnnotationPtr& annotation) {
    if (m_annotations.add(annotation)) {
        // Watched only when newly added, so each pin has exactly one connection to this view.
        watch(annotation);
        update();
    }
}

void MapView::addAnnotations(const QList<AnnotationPtr>& annotations) {
    for (const AnnotationPtr& annotation : annotations) {
        addAnnotation(annotation);
    }
}

void MapView::removeAnnotation(const AnnotationPtr& annotation) {
    if (m_annotations.remove(annotation)) {
        unwatch(annotation);
        update();
    }
}

void MapView::removeAnnotationGroup(const QString& group) {
    // removeGroup returns exactly the pins it removed, so each of them is unwatched.
    for (const AnnotationPtr& annotation : m_annotations.removeGroup(group)) {
        unwatch(annotation);
    }
    update();
}

void MapView::addPolyline(const Polyline& polyline) {
    m_polylines.append(polyline);
    update();
}

void MapView::removePolylines(const QString& type) {
    m_polylines.removeIf([&type](const Polyline& polyline) { return polyline.type == type; });
    update();
}

void MapView::centerOn(const Coordinate& center, bool animated) {
    moveTo(MapCamera(center, m_zoomLevel, bounds().size()), animated);
}

void MapView::setZoomLevel(double zoomLevel, bool animated) {
    moveTo(MapCamera(m_center, zoomLevel, bounds().size()), animated);
}

void MapView::zoomTo(const BoundingBox& box) {
    moveTo(MapCamera::fitting(box, bounds().size()));
}

void MapView::zoomTo(const Coordinate& corner, const Coordinate& oppositeCorner) {
    zoomTo(BoxGeometry::boxFromCorners(corner, oppositeCorner));
}

MapCamera MapView::camera() const {
    return MapCamera(m_center, m_zoomLevel, bounds().size());
}

MapCamera MapView::presentationCamera() const {
    return m_animation.drawn(camera());
}

void MapView::moveTo(const MapCamera& camera, bool animated) {
    if (animated) {
        // Starts from what is drawn now, which mid-glide is an in-between camera, so a new move
        // never jumps. This must run before m_center and m_zoomLevel change, because
        // presentationCamera() reads them.
        m_animation.start(presentationCamera());
        m_animationTimer.start();
    } else {
        // A move without animation cancels any glide, so the new camera shows at once.
        m_animation.stop();
    }
    m_center = camera.center();
    m_zoomLevel = camera.zoomLevel();
    update();
}

void MapView::drawAnimationFrame() {
    if (!m_animation.isRunning()) {
        // The timer stops once the glide has ended, but one more update still draws the final
        // frame at the target.
        m_animationTimer.stop();
    }
    update();
}

void MapView::watch(const AnnotationPtr& annotation) {
    connect(annotation.get(), &Annotation::changed, this, [this] { update(); });
}

void MapView::unwatch(const AnnotationPtr& annotation) {
    // Drops every connection from the pin to this view, including the changed handler.
    disconnect(annotation.get(), nullptr, this, nullptr);
}

void MapView::touchesBegan(const ui::Touch& touch) {
    m_touchStart = touch.locationInView(this);
    m_lastTouch = m_touchStart;
    m_dragging = false;
}

void MapView::touchesMoved(const ui::Touch& touch) {
    const QPointF point = touch.locationInView(this);
    // Once a touch passes the threshold, it stays a drag until it ends.
    m_dragging = m_dragging || QLineF(m_touchStart, point).length() > kDragThreshold;
    if (m_dragging) {
        // The first drag step runs from the touch's start, so the distance covered before the
        // threshold is not lost. Each later step runs from the previous point.
        moveTo(camera().dragged(m_lastTouch, point));
        m_lastTouch = point;
    }
}

void MapView::touchesEnded(const ui::Touch& touch) {
    if (m_dragging) {
        finishDrag();
    } else {
        handleTap(touch.locationInView(this));
    }
}

void MapView::touchesCancelled(const ui::Touch& /*touch*/) {
    // A cancelled drag is still reported, because the camera has already moved; a cancelled tap
    // does nothing.
    if (m_dragging) {
        finishDrag();
    }
}

void MapView::finishDrag() {
    m_dragging = false;
    reportUserMove();
}

void MapView::reportUserMove() {
    if (m_delegate) {
        m_delegate->mapViewWasMovedByUser(this);
    }
}

void MapView::handleTap(const QPointF& point) {
    // Callouts are tested first because they are drawn over every marker.
    const AnnotationPtr calloutPin =
        topmostAnnotation([&point](const Annotation& annotation, const AnnotationLayout& layout) {
            return annotation.isCalloutVisible() && layout.calloutRect().contains(point);
        });
    if (calloutPin) {
        // A tap on an open callout counts as a tap on the info button when it lies within that
        // button's rectangle, which is empty for pins without a button.
        reportCalloutTap(calloutPin, layoutOf(*calloutPin).infoButtonRect().contains(point));
        return;
    }
    const AnnotationPtr markerPin =
        topmostAnnotation([&point](const Annotation&, const AnnotationLayout& layout) {
            return layout.markerRect().contains(point);
        });
    if (markerPin) {
        if (m_delegate) {
            m_delegate->mapViewDidTapAnnotation(this, markerPin);
        }
        return;
    }
    // Only taps that hit no pin reach the detector, so a tap on a pin neither starts nor ends a
    // pair.
    if (m_doubleTap.isSecondTap(point)) {
        zoomInAround(point);
    }
}

void MapView::zoomInAround(const QPointF& point) {
    // Animated, and zoomed in one level around the tapped point so that point stays under the
    // finger.
    moveTo(camera().zoomedAround(point, m_zoomLevel + 1), true);
    reportUserMove();
}

// Ctrl+= zooms in too, for keyboards where "+" needs Shift. Every map view of a window has these
// keys, so where it holds more than one (a screen's map under its list beside the frame's map) Qt
// finds them ambiguous: whichever map view gets them, they zoom the one that shows.
void MapView::addZoomKeys() {
    const QList<QKeySequence> zoomIn = QKeySequence::keyBindings(QKeySequence::ZoomIn)
                                       << QKeySequence(Qt::CTRL | Qt::Key_Equal);
    const QList<QKeySequence> zoomOut = QKeySequence::keyBindings(QKeySequence::ZoomOut);
    for (const auto& [keys, levels] : {std::pair{zoomIn, 1.0}, {zoomOut, -1.0}}) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WindowShortcut);
        for (const auto signal : {&QShortcut::activated, &QShortcut::activatedAmbiguously}) {
            // step is +1 for the zoom-in keys and -1 for the zoom-out keys.
            connect(shortcut, signal, this, [this, step = levels] {
                if (MapView* shown = shownMapOfWindow())
                    shown->zoomAroundCenter(step);
            });
        }
    }
}

MapView* MapView::shownMapOfWindow() const {
    auto* window = qobject_cast<ui::Window*>(this->window());
    if (!window)
        return nullptr;
    const QList<MapView*> maps = window->findChildren<MapView*>();
    const auto shown = std::find_if(maps.cbegin(), maps.cend(),
                                    [window](MapView* map) { return window->reachesByTouch(map); });
    return shown == maps.cend() ? nullptr : *shown;
}

void MapView::zoomAroundCenter(double levels) {
    // The zoom level is clamped by MapCamera, so at the top level the zoom-in key changes nothing
    // but is still reported as a user move.
    setZoomLevel(m_zoomLevel + levels, true);
    reportUserMove();
}

void MapView::wheelEvent(QWheelEvent* event) {
    // One notch of 120 eighths of a degree zooms one level. For example, a high-resolution wheel's
    // delta of 60 gives half a level.
    const double levels = event->angleDelta().y() / kWheelNotch;
    if (levels == 0) {
        // A purely horizontal scroll has no y delta, so it is ignored and passed on to the parent
        // widget.
        event->ignore();
        return;
    }
    // Not animated, so every wheel step shows at once and any running glide is cancelled.
    moveTo(camera().zoomedAround(event->position() + presentationBoundsOrigin(), m_zoomLevel + levels));
    reportUserMove();
}

void MapView::reportCalloutTap(const AnnotationPtr& annotation, bool onInfoButton) {
    if (!m_delegate) {
        return;
    }
    if (onInfoButton) {
        m_delegate->mapViewDidTapCalloutInfo(this, annotation);
    } else {
        m_delegate->mapViewDidTapAnnotationView(this, annotation);
    }
}

AnnotationPtr MapView::topmostAnnotation(const AnnotationTest& test) const {
    const QList<AnnotationPtr>& all = m_annotations.all();
    // Scanned from the end, because later pins are drawn on top.
    const auto found = std::find_if(all.crbegin(), all.crend(), [&](const AnnotationPtr& annotation) {
        return test(*annotation, layoutOf(*annotation));
    });
    return found == all.crend() ? nullptr : *found;
}

AnnotationLayout MapView::layoutOf(const Annotation& annotation) const {
    // Builds a fresh layout on each call, placed through the drawn camera so hit tests match the
    // current animation frame.
    return AnnotationLayout(annotation, presentationCamera().pointFor(annotation.position()));
}

// Draws in layers from bottom to top: tiles, polylines, markers, then callouts. Without a tile
// loader, only the background colour lies under the overlays.
void MapView::drawRect(QPainter& painter, const QRectF& /*rect*/) {
    if (m_tiles) {
        TilePainter::draw(painter, presentationCamera(), *m_tiles);
    }
    for (const Polyline& polyline : std::as_const(m_polylines)) {
        polyline.draw(painter, presentationCamera());
    }
    for (const AnnotationPtr& annotation : m_annotations.all()) {
        AnnotationPainter::drawMarker(painter, *annotation, layoutOf(*annotation));
    }
    for (const AnnotationPtr& annotation : m_annotations.all()) {
        if (annotation->isCalloutVisible()) {
            AnnotationPainter::drawCallout(painter, *annotation, layoutOf(*annotation));
        }
    }
}

} // namespace mapkit
