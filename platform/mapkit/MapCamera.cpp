/*
 * Converts between view points and Web Mercator metres for a given centre, zoom level and view
 * size, projecting coordinates through WebMercator. The scale is the world's width divided by 256
 * × 2^zoom. View y grows downward while metres grow north, so y is flipped in both directions.
 * Every transform returns a new camera built through the metres constructor, which clamps the zoom
 * level to 0..20.
 */
#include "MapCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/mapkit/WebMercator.h"

namespace mapkit {

namespace {

double clampedZoomLevel(double zoomLevel) {
    return std::clamp(zoomLevel, MapCamera::kMinZoomLevel, MapCamera::kMaxZoomLevel);
}

// The zoom level at which a span of metres fills a span of points.
double zoomLevelFitting(double metres, double points) {
    if (metres <= 0) {
        // A box of zero extent, such as one around a single coordinate, gets the highest zoom
        // level.
        return MapCamera::kMaxZoomLevel;
    }
    // Solves points = metres / (world width / (256 × 2^z)) for z. For example, the whole world
    // fitting 512 points gives log2(512 / 256) = 1.
    return std::log2(points * 2 * WebMercator::kHalfWorld / (MapCamera::kTileSize * metres));
}

} // namespace

MapCamera::MapCamera(const Coordinate& center, double zoomLevel, const QSizeF& viewSize)
    : MapCamera(WebMercator::project(center), zoomLevel, viewSize) {}

MapCamera::MapCamera(const QPointF& centerMetres, double zoomLevel, const QSizeF& viewSize)
    : m_centerMetres(centerMetres)
    , m_zoomLevel(clampedZoomLevel(zoomLevel))
    , m_viewSize(viewSize) {}

MapCamera MapCamera::fitting(const BoundingBox& box, const QSizeF& viewSize) {
    const QRectF metres =
        QRectF(WebMercator::project(box.southWest), WebMercator::project(box.northEast)).normalized();
    // Taking the smaller level makes the box fit in both width and height.
    const double zoomLevel = std::min(zoomLevelFitting(metres.width(), viewSize.width()),
                                      zoomLevelFitting(metres.height(), viewSize.height()));
    return MapCamera(metres.center(), zoomLevel, viewSize);
}

Coordinate MapCamera::center() const {
    return WebMercator::unproject(m_centerMetres);
}

double MapCamera::metresPerPoint() const {
    return 2 * WebMercator::kHalfWorld / (kTileSize * std::exp2(m_zoomLevel));
}

QPointF MapCamera::pointFor(const Coordinate& coordinate) const {
    return pointForMetres(WebMercator::project(coordinate));
}

QPointF MapCamera::pointForMetres(const QPointF& metres) const {
    const double scale = metresPerPoint();
    return QPointF((metres.x() - m_centerMetres.x()) / scale + m_viewSize.width() / 2,
                   (m_centerMetres.y() - metres.y()) / scale + m_viewSize.height() / 2);
}

QPointF MapCamera::metresAt(const QPointF& point) const {
    const double scale = metresPerPoint();
    return QPointF(m_centerMetres.x() + (point.x() - m_viewSize.width() / 2) * scale,
                   m_centerMetres.y() - (point.y() - m_viewSize.height() / 2) * scale);
}

BoundingBox MapCamera::visibleBox() const {
    const QRectF metres = visibleMetres();
    return BoundingBox{WebMercator::unproject(metres.topLeft()),
                       WebMercator::unproject(metres.bottomRight())};
}

QRectF MapCamera::visibleMetres() const {
    // The view's bottom-left point maps to the south-west metres and its top-right point to the
    // north-east. The rectangle's top-left is therefore its south-west corner.
    return QRectF(metresAt(QPointF(0, m_viewSize.height())), metresAt(QPointF(m_viewSize.width(), 0)));
}

MapCamera MapCamera::dragged(const QPointF& from, const QPointF& to) const {
    // Dragging right moves the centre west by the metres the finger covered, so the map follows
    // the finger.
    const QPointF shift = metresAt(from) - metresAt(to);
    return MapCamera(m_centerMetres + shift, m_zoomLevel, m_viewSize);
}

MapCamera MapCamera::zoomedAround(const QPointF& point, double zoomLevel) const {
    const MapCamera zoomed(m_centerMetres, zoomLevel, m_viewSize);
    // Shifting the centre by the difference between the metres under the point at both levels
    // keeps that point fixed. zoomed.m_zoomLevel is the clamped level, so the shift matches the
    // level actually used.
    return MapCamera(m_centerMetres + metresAt(point) - zoomed.metresAt(point), zoomed.m_zoomLevel,
                     m_viewSize);
}

MapCamera MapCamera::interpolated(const MapCamera& to, double fraction) const {
    return MapCamera(m_centerMetres + (to.m_centerMetres - m_centerMetres) * fraction,
                     m_zoomLevel + (to.m_zoomLevel - m_zoomLevel) * fraction, to.m_viewSize);
}

} // namespace mapkit
