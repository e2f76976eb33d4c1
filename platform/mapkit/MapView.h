#pragma once

// The map on screen: a Web Mercator map at a centre and zoom level, drawn from the tiles of its
// tile source and map style (see TileLoader), with lines, pins and the pins' callouts on it. It
// tells its delegate of taps on pins and callouts and of drags by the user, which move the map.
// GUI thread only. The view shares its pins with their makers and does not own its delegate,
// which reads as none once it is destroyed.

#include <functional>

#include <QList>
#include <QString>
#include <QTimer>

#include "platform/mapkit/AnnotationCollection.h"
#include "platform/mapkit/AnnotationLayout.h"
#include "platform/mapkit/BoundingBox.h"
#include "platform/mapkit/CameraAnimation.h"
#include "platform/mapkit/DoubleTapDetector.h"
#include "platform/mapkit/MapCamera.h"
#include "platform/mapkit/MapContext.h"
#include "platform/mapkit/MapViewDelegate.h"
#include "platform/mapkit/Polyline.h"
#include "platform/ui/View.h"
#include "platform/ui/WeakDelegate.h"

namespace mapkit {

class TileLoader;

class MapView : public ui::View {
    Q_OBJECT

public:
    explicit MapView(const QRectF& frame = {}, QString customerId = {});

    // A map view filling the container and resizing with it; the container owns it.
    static MapView* createInContainer(ui::View* container, const QString& customerId);

    QString customerId() const { return m_customerId; }

    MapContext mapContext() const { return MapContext{m_style, m_center, m_zoomLevel}; }
    void setMapContext(const MapContext& context);
    QString tileSource() const { return m_tileSource; }
    void setTileSource(const QString& tileSource);
    int mapStyle() const { return m_style; }
    void setMapStyle(int style);

    // Pins, listed in the order they were added; later pins are drawn on top.
    void addAnnotation(const AnnotationPtr& annotation);
    void addAnnotations(const QList<AnnotationPtr>& annotations);
    void removeAnnotation(const AnnotationPtr& annotation);
    void removeAnnotationGroup(const QString& group);
    QList<AnnotationPtr> annotations() const { return m_annotations.all(); }
    QList<AnnotationPtr> annotationsInGroup(const QString& group) const {
        return m_annotations.inGroup(group);
    }
    AnnotationPtr findAnnotation(const QString& identity) const { return m_annotations.find(identity); }

    // Where the map looks. Animated changes take effect here at once, while the drawing glides
    // there from where it was (the presentation values). A double tap on the bare map zooms in
    // one level around the tapped point, animated; the wheel zooms in and out around the point
    // under the pointer, one level a notch; the zoom keys (Ctrl +, Ctrl = and Ctrl -) zoom the
    // map that shows in the active window (the one a touch at its centre reaches, however many
    // the window holds) one level around its centre, animated. Each is a move by the user.
    Coordinate center() const { return m_center; }
    double zoomLevel() const { return m_zoomLevel; }
    Coordinate presentationCenter() const { return presentationCamera().center(); }
    double presentationZoomLevel() const { return presentationCamera().zoomLevel(); }
    void centerOn(const Coordinate& center, bool animated);
    void setZoomLevel(double zoomLevel, bool animated);
    // Shows the whole box as large as the view allows, around the box's centre.
    void zoomTo(const BoundingBox& box);
    void zoomTo(const Coordinate& corner, const Coordinate& oppositeCorner);
    // The part of the map the view shows once any animation has ended.
    BoundingBox boundingBox() const { return camera().visibleBox(); }
    // Where a coordinate lies in the view's own coordinates once any animation has ended.
    QPointF pointFor(const Coordinate& coordinate) const { return camera().pointFor(coordinate); }

    // Lines drawn over the map, in the order added.
    void addPolyline(const Polyline& polyline);
    void removePolylines(const QString& type);
    QList<Polyline> polylines() const { return m_polylines; }
    // Removes the lines of a found route.
    void removeRoute() { removePolylines(Polyline::kRouteType); }

    // The view never follows the own position by itself, so there is nothing to stop; callers
    // that end tracking on teardown may call it all the same.
    void stopTrackingCurrentLocation() {}

    MapViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(MapViewDelegate* delegate) { m_delegate = delegate; }

    void touchesBegan(const ui::Touch& touch) override;
    void touchesMoved(const ui::Touch& touch) override;
    void touchesEnded(const ui::Touch& touch) override;
    void touchesCancelled(const ui::Touch& touch) override;

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    MapCamera camera() const;
    // What is drawn now, and where pins and callouts take taps.
    MapCamera presentationCamera() const;
    void moveTo(const MapCamera& camera, bool animated = false);
    void drawAnimationFrame();
    // Starts over with the tiles of the current source and style; no source, no tiles.
    void reloadTiles();
    void watch(const AnnotationPtr& annotation);
    void unwatch(const AnnotationPtr& annotation);
    void finishDrag();
    void reportUserMove();
    void zoomInAround(const QPointF& point);
    void addZoomKeys();
    // The map view of this one's window that a touch reaches; nullptr when none does.
    MapView* shownMapOfWindow() const;
    void zoomAroundCenter(double levels);
    void handleTap(const QPointF& point);
    void reportCalloutTap(const AnnotationPtr& annotation, bool onInfoButton);
    using AnnotationTest = std::function<bool(const Annotation&, const AnnotationLayout&)>;
    // The topmost pin that passes the test, or nullptr.
    AnnotationPtr topmostAnnotation(const AnnotationTest& test) const;
    AnnotationLayout layoutOf(const Annotation& annotation) const;

    QString m_customerId;
    QString m_tileSource;
    int m_style = 0;
    TileLoader* m_tiles = nullptr;
    Coordinate m_center{};
    double m_zoomLevel = 0;
    AnnotationCollection m_annotations;
    QList<Polyline> m_polylines;
    ui::WeakDelegate<MapViewDelegate> m_delegate;
    QPointF m_touchStart;
    QPointF m_lastTouch;
    bool m_dragging = false;
    DoubleTapDetector m_doubleTap;
    CameraAnimation m_animation;
    QTimer m_animationTimer;
};

} // namespace mapkit
