#pragma once

// Where a map view looks: its centre in Web Mercator metres, its zoom level and the size of the
// view. Converts between view points and map positions; at zoom level z the world is
// 256 × 2^z points wide. A plain value.

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "platform/mapkit/BoundingBox.h"
#include "platform/mapkit/Coordinate.h"

namespace mapkit {

class MapCamera {
public:
    static constexpr double kTileSize = 256;
    static constexpr double kMinZoomLevel = 0;
    static constexpr double kMaxZoomLevel = 20;

    MapCamera(const Coordinate& center, double zoomLevel, const QSizeF& viewSize);

    // The camera that shows the whole box as large as the view allows.
    static MapCamera fitting(const BoundingBox& box, const QSizeF& viewSize);

    Coordinate center() const;
    double zoomLevel() const { return m_zoomLevel; }
    QSizeF viewSize() const { return m_viewSize; }
    double metresPerPoint() const;

    QPointF pointFor(const Coordinate& coordinate) const;
    QPointF pointForMetres(const QPointF& metres) const;
    QPointF metresAt(const QPointF& point) const;
    // The view's corners as a WGS 84 box.
    BoundingBox visibleBox() const;
    // The visible part of the map in metres, north up (top() is the southern edge).
    QRectF visibleMetres() const;

    // The camera moved so the map follows a finger from one view point to another.
    MapCamera dragged(const QPointF& from, const QPointF& to) const;
    // The camera at another zoom level that keeps the map under the view point where it is.
    MapCamera zoomedAround(const QPointF& point, double zoomLevel) const;
    // The camera the given fraction of the way to another (0 gives this one).
    MapCamera interpolated(const MapCamera& to, double fraction) const;

private:
    MapCamera(const QPointF& centerMetres, double zoomLevel, const QSizeF& viewSize);

    QPointF m_centerMetres;
    double m_zoomLevel;
    QSizeF m_viewSize;
};

} // namespace mapkit
