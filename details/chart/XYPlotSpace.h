#pragma once

// Maps data coordinates onto a plot area: the x and y ranges that the area shows, fitted to a
// plot's points. A value type.

#include <QPointF>
#include <QRectF>

#include "PlotRange.h"

namespace chart {

class ScatterPlot;

class XYPlotSpace {
public:
    PlotRange xRange() const { return m_xRange; }
    void setXRange(const PlotRange& range) { m_xRange = range; }
    PlotRange yRange() const { return m_yRange; }
    void setYRange(const PlotRange& range) { m_yRange = range; }

    // Both ranges become the smallest that hold every point of the plot; a plot without points
    // leaves them as they are.
    void scaleToFitPlot(const ScatterPlot& plot);
    // Where a data point lies in view coordinates, y growing downwards.
    QPointF viewPoint(const QPointF& dataPoint, const QRectF& plotArea) const;

private:
    PlotRange m_xRange;
    PlotRange m_yRange;
};

} // namespace chart
