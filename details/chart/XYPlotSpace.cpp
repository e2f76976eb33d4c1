#include "XYPlotSpace.h"

#include "ScatterPlot.h"

namespace chart {

namespace {

// A range of length 0 would put every point on one line of the area: a single year gets one
// unit around it, a single figure the stretch between 0 and it.
PlotRange widenedXRange(const PlotRange& range) {
    if (range.length > 0)
        return range;
    return {range.location - 0.5, 1};
}

PlotRange widenedYRange(const PlotRange& range) {
    if (range.length > 0)
        return range;
    if (range.location == 0)
        return {0, 1};
    return PlotRange::spanning(0, range.location);
}

} // namespace

void XYPlotSpace::scaleToFitPlot(const ScatterPlot& plot) {
    const std::optional<PlotRange> xRange = plot.enclosingRange(ScatterPlotDataSource::kFieldX);
    const std::optional<PlotRange> yRange = plot.enclosingRange(ScatterPlotDataSource::kFieldY);
    if (!xRange || !yRange)
        return;
    m_xRange = widenedXRange(*xRange);
    m_yRange = widenedYRange(*yRange);
}

QPointF XYPlotSpace::viewPoint(const QPointF& dataPoint, const QRectF& plotArea) const {
    const double xFraction = (dataPoint.x() - m_xRange.location) / m_xRange.length;
    const double yFraction = (dataPoint.y() - m_yRange.location) / m_yRange.length;
    return {plotArea.left() + xFraction * plotArea.width(),
            plotArea.bottom() - yFraction * plotArea.height()};
}

} // namespace chart
