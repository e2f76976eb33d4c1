/*
 * Draws one data series. dataPoints asks the data source for each record's x and y. draw maps them
 * into the plot area through the plot space, strokes the line clipped to the area and puts a
 * symbol on each point. enclosingRange gives the extent that XYPlotSpace fits to, and dataLinePath
 * chooses straight segments or the curve.
 */
#include "ScatterPlot.h"

#include <algorithm>

#include <QPainter>

#include "XYPlotSpace.h"

namespace chart {

namespace {

// Cubic pieces whose tangent at each point runs parallel to the chord between its neighbours
// (Catmull-Rom), so the curve passes through every point without corners.
void appendCurve(QPainterPath& path, const QList<QPointF>& points) {
    // At the ends the missing neighbour is clamped to the end point itself, so the first and last
    // tangents follow the chord from that point.
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const QPointF& before = points.at(std::max<qsizetype>(i - 1, 0));
        const QPointF& from = points.at(i);
        const QPointF& to = points.at(i + 1);
        const QPointF& after = points.at(std::min<qsizetype>(i + 2, points.size() - 1));
        // For (0,0), (1,1), (2,0) the first piece has control points (1/6, 1/6) and (2/3, 1), so
        // the curve is flat at the peak.
        path.cubicTo(from + (to - before) / 6, to - (after - from) / 6, to);
    }
}

} // namespace

QList<QPointF> ScatterPlot::dataPoints() const {
    QList<QPointF> points;
    // Locked at each call: once the source has gone there are no points, so no line, no symbols
    // and no range.
    const std::shared_ptr<const ScatterPlotDataSource> source = dataSource.lock();
    if (!source)
        return points;
    const std::size_t count = source->numberOfRecords();
    points.reserve(qsizetype(count));
    for (std::size_t i = 0; i < count; ++i)
        points.append({source->number(ScatterPlotDataSource::kFieldX, i),
                       source->number(ScatterPlotDataSource::kFieldY, i)});
    return points;
}

std::optional<PlotRange> ScatterPlot::enclosingRange(int field) const {
    const QList<QPointF> points = dataPoints();
    if (points.isEmpty())
        return std::nullopt;
    const auto value = [field](const QPointF& point) {
        return field == ScatterPlotDataSource::kFieldX ? point.x() : point.y();
    };
    // Finds the smallest and the largest of the chosen coordinate in one pass; if all points share
    // it, spanning gives a length of 0.
    const auto [lowest, highest] =
        std::minmax_element(points.cbegin(), points.cend(),
                            [&](const QPointF& a, const QPointF& b) { return value(a) < value(b); });
    return PlotRange::spanning(value(*lowest), value(*highest));
}

QPainterPath ScatterPlot::dataLinePath(const QList<QPointF>& viewPoints) const {
    QPainterPath path;
    if (viewPoints.isEmpty())
        return path;
    // With a single point the path holds only this move, so neither branch adds a line.
    path.moveTo(viewPoints.first());
    if (interpolation == Interpolation::Curved) {
        appendCurve(path, viewPoints);
        return path;
    }
    for (qsizetype i = 1; i < viewPoints.size(); ++i)
        path.lineTo(viewPoints.at(i));
    return path;
}

void ScatterPlot::draw(QPainter& painter, const XYPlotSpace& space, const QRectF& plotArea) const {
    QList<QPointF> viewPoints = dataPoints();
    for (QPointF& point : viewPoints)
        point = space.viewPoint(point, plotArea);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The curve can swing past its points, and symbols near the edges stick out; clipping keeps
    // both inside the plot area.
    painter.setClipRect(plotArea);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(dataLineStyle.color, dataLineStyle.width));
    painter.drawPath(dataLinePath(viewPoints));
    for (const QPointF& point : viewPoints)
        drawSymbol(painter, point);
    painter.restore();
}

void ScatterPlot::drawSymbol(QPainter& painter, const QPointF& center) const {
    if (symbol != Symbol::Triangle)
        return;
    const double half = kSymbolSize / 2;
    const QPointF corners[] = {center + QPointF(0, -half), center + QPointF(half, half),
                               center + QPointF(-half, half)};
    // The brush that draw set is NoBrush, so the triangle is an outline in its own black pen;
    // draw's restore brings the painter back afterwards.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPolygon(corners, 3);
}

} // namespace chart
