#pragma once

// One data series drawn as a line through its points, with a symbol at each point. The points
// come from the data source, asked at every drawing; the plot holds the source without owning it
// and draws nothing once the source has gone. GUI thread only.

#include <memory>
#include <optional>

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include "ChartStyle.h"
#include "PlotRange.h"
#include "ScatterPlotDataSource.h"

class QPainter;

namespace chart {

class XYPlotSpace;

class ScatterPlot {
public:
    enum class Interpolation { Linear, Curved };
    enum class Symbol { None, Triangle };

    static constexpr double kSymbolSize = 5;

    QString identifier;
    LineStyle dataLineStyle;
    Symbol symbol = Symbol::None;
    Interpolation interpolation = Interpolation::Linear;
    std::weak_ptr<const ScatterPlotDataSource> dataSource;

    // The points in record order.
    QList<QPointF> dataPoints() const;
    // From the smallest to the largest value of the field; none without points.
    std::optional<PlotRange> enclosingRange(int field) const;
    // The line through the points (in view coordinates), straight or curved.
    QPainterPath dataLinePath(const QList<QPointF>& viewPoints) const;
    void draw(QPainter& painter, const XYPlotSpace& space, const QRectF& plotArea) const;

private:
    void drawSymbol(QPainter& painter, const QPointF& center) const;
};

} // namespace chart
