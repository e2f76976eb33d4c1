/*
 * Turns each coordinate into a view point through the camera and strokes the points as one open
 * line.
 */
#include "Polyline.h"

#include <QPainter>
#include <QPolygonF>

#include "platform/mapkit/MapCamera.h"

namespace mapkit {

void Polyline::draw(QPainter& painter, const MapCamera& camera) const {
    QPolygonF points;
    for (const Coordinate& coordinate : coordinates) {
        points.append(camera.pointFor(coordinate));
    }
    // Saving and restoring keeps this pen and antialiasing setting from carrying over into
    // whatever is drawn next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, smoothing);
    painter.setPen(QPen(color, lineWidth, Qt::SolidLine, smoothing ? Qt::RoundCap : Qt::FlatCap,
                        smoothing ? Qt::RoundJoin : Qt::MiterJoin));
    painter.drawPolyline(points);
    painter.restore();
}

} // namespace mapkit
