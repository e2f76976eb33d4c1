#pragma once

// One axis of an x-y chart: where its major ticks fall (every fixed interval, or at a round
// interval chosen for about the preferred number of ticks), their labels, and the drawing of its
// line, ticks, labels and grid lines. A value type; GUI thread only for drawing.

#include <functional>
#include <optional>

#include <QList>
#include <QRectF>
#include <QString>

#include "ChartStyle.h"
#include "PlotRange.h"

class QPainter;

namespace chart {

class XYPlotSpace;

struct AxisLabel {
    double location = 0;
    QString text;
    friend bool operator==(const AxisLabel&, const AxisLabel&) = default;
};

class XYAxis {
public:
    enum class Coordinate { X, Y };
    enum class LabelingPolicy { FixedInterval, Automatic };

    explicit XYAxis(Coordinate coordinate)
        : coordinate(coordinate) {}

    Coordinate coordinate;
    LabelingPolicy labelingPolicy = LabelingPolicy::FixedInterval;
    double majorIntervalLength = 1;
    int preferredNumberOfMajorTicks = 5;
    std::function<QString(double)> labelFormatter = [](double value) {
        return QString::number(value);
    };
    TextStyle labelTextStyle;
    LineStyle axisLineStyle;
    LineStyle majorTickLineStyle;
    std::optional<LineStyle> majorGridLineStyle;
    double labelOffset = 2;
    double majorTickLength = 5;
    // Where on the other coordinate the axis line runs.
    double orthogonalPosition = 0;

    // The interval between major ticks over the range, after the labelling policy.
    double majorInterval(const PlotRange& range) const;
    // Whole multiples of the interval that lie in the range, ascending.
    QList<double> majorTickLocations(const PlotRange& range) const;
    QList<AxisLabel> labels(const PlotRange& range) const;

    void draw(QPainter& painter, const XYPlotSpace& space, const QRectF& plotArea) const;
    void drawGridLines(QPainter& painter, const XYPlotSpace& space, const QRectF& plotArea) const;

private:
    PlotRange ownRange(const XYPlotSpace& space) const;
    // Where the axis line passes the location along it, in view coordinates.
    QPointF viewPointAt(double location, const XYPlotSpace& space, const QRectF& plotArea) const;
    QRectF labelRect(const QPointF& tickPoint, const QSizeF& textSize) const;
};

} // namespace chart
