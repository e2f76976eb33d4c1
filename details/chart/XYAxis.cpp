/*
 * Places and draws one axis. majorInterval picks the tick spacing from the labelling policy.
 * majorTickLocations takes the multiples of that spacing within the axis's own range from the plot
 * space, and labels pairs each one with the formatter's text. Drawing maps positions along the
 * line at orthogonalPosition into view coordinates. Grid lines are a separate pass, so the graph
 * can draw them under its plot.
 */
#include "XYAxis.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "XYPlotSpace.h"

namespace chart {

namespace {

// The round number (1, 2 or 5 times a power of ten) nearest to the value.
double niceNumber(double value) {
    // log10 needs a positive value; 0 comes back, and majorTickLocations treats it as no ticks.
    if (value <= 0)
        return 0;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    // The fraction lies in [1, 10): 2.4 gives power 1, fraction 2.4, so 2; 0.36 gives power 0.1,
    // fraction 3.6, so 0.5.
    const double fraction = value / power;
    if (fraction < 1.5)
        return power;
    if (fraction < 3)
        return 2 * power;
    if (fraction < 7)
        return 5 * power;
    return 10 * power;
}

QPen penFor(const LineStyle& style) {
    // Flat caps end a line exactly at its end points, so a tick is just majorTickLength long.
    return QPen(style.color, style.width, Qt::SolidLine, Qt::FlatCap);
}

} // namespace

double XYAxis::majorInterval(const PlotRange& range) const {
    if (labelingPolicy == LabelingPolicy::FixedInterval)
        return majorIntervalLength;
    // n ticks bound n - 1 intervals, and at least one keeps the division defined. With 6 ticks
    // over a range of 12: 12 / 5 = 2.4, rounded to 2.
    const int intervals = std::max(preferredNumberOfMajorTicks - 1, 1);
    return niceNumber(std::abs(range.length) / intervals);
}

QList<double> XYAxis::majorTickLocations(const PlotRange& range) const {
    QList<double> locations;
    const double interval = majorInterval(range);
    // A zero, negative or NaN interval gives no ticks, and this also keeps the loop below from
    // running without end.
    if (!(interval > 0))
        return locations;
    // Ticks are whole multiples of the interval, so they fall on round values whatever the range
    // starts at. Over -1.2 to 10.8 with interval 2, the indices run from ceil(-0.6) = -0 to
    // floor(5.4) = 5, giving ticks 0 to 10.
    const double first = std::ceil(range.location / interval);
    const double last = std::floor(range.end() / interval);
    for (double index = first; index <= last; ++index) {
        // ceil() of a value just below zero is -0, which would be labelled "-0.0".
        const double location = index * interval;
        locations.append(location == 0 ? 0.0 : location);
    }
    return locations;
}

QList<AxisLabel> XYAxis::labels(const PlotRange& range) const {
    QList<AxisLabel> result;
    for (double location : majorTickLocations(range))
        result.append({location, labelFormatter(location)});
    return result;
}

void XYAxis::drawGridLines(QPainter& painter, const XYPlotSpace& space, const QRectF& plotArea) const {
    // Only an axis given a grid style draws grid lines.
    if (!majorGridLineStyle)
        return;
    painter.save();
    painter.setPen(penFor(*majorGridLineStyle));
    for (double location : majorTickLocations(ownRange(space))) {
        // Only this axis's coordinate is taken from the mapped point; each line then crosses the
        // whole plot area.
        const QPointF onAxis = space.viewPoint(
            coordinate == Coordinate::X ? QPointF(location, 0) : QPointF(0, location), plotArea);
        if (coordinate == Coordinate::X)
            painter.drawLine(QPointF(onAxis.x(), plotArea.top()), QPointF(onAxis.x(), plotArea.bottom()));
        else
            painter.drawLine(QPointF(plotArea.left(), onAxis.y()), QPointF(plotArea.right(), onAxis.y()));
    }
    painter.restore();
}

void XYAxis::draw(QPainter& painter, const XYPlotSpace& space, const QRectF& plotArea) const {
    painter.save();
    const PlotRange range = ownRange(space);
    // A width of 0 hides the axis line but keeps its ticks and labels.
    if (axisLineStyle.width > 0) {
        painter.setPen(penFor(axisLineStyle));
        painter.drawLine(viewPointAt(range.location, space, plotArea),
                         viewPointAt(range.end(), space, plotArea));
    }
    // Ticks are centred on the axis line, half on each side.
    const QPointF halfTick =
        coordinate == Coordinate::X ? QPointF(0, majorTickLength / 2) : QPointF(majorTickLength / 2, 0);
    // Each label's box is measured in the label font, so it fits the text exactly.
    const QFontMetricsF metrics(labelTextStyle.font);
    for (const AxisLabel& label : labels(range)) {
        const QPointF tickPoint = viewPointAt(label.location, space, plotArea);
        // The tick and the text need different pens, so the pen and font are set again for each
        // label.
        painter.setPen(penFor(majorTickLineStyle));
        painter.drawLine(tickPoint - halfTick, tickPoint + halfTick);
        painter.setPen(labelTextStyle.color);
        painter.setFont(labelTextStyle.font);
        painter.drawText(labelRect(tickPoint, metrics.size(Qt::TextSingleLine, label.text)), Qt::AlignCenter,
                         label.text);
    }
    painter.restore();
}

PlotRange XYAxis::ownRange(const XYPlotSpace& space) const {
    return coordinate == Coordinate::X ? space.xRange() : space.yRange();
}

QPointF XYAxis::viewPointAt(double location, const XYPlotSpace& space, const QRectF& plotArea) const {
    const QPointF dataPoint = coordinate == Coordinate::X ? QPointF(location, orthogonalPosition)
                                                          : QPointF(orthogonalPosition, location);
    // The other coordinate is fixed at orthogonalPosition, so every tick and label sits on the
    // axis line.
    return space.viewPoint(dataPoint, plotArea);
}

QRectF XYAxis::labelRect(const QPointF& tickPoint, const QSizeF& textSize) const {
    // Labels stand below the x axis and left of the y axis, beyond the tick.
    const double distance = majorTickLength / 2 + labelOffset;
    // For a label 20 wide on the x axis, with tick length 5 and offset 2, the box starts 4.5 below
    // the tick point and 10 left of it.
    if (coordinate == Coordinate::X)
        return {tickPoint.x() - textSize.width() / 2, tickPoint.y() + distance, textSize.width(),
                textSize.height()};
    return {tickPoint.x() - distance - textSize.width(), tickPoint.y() - textSize.height() / 2,
            textSize.width(), textSize.height()};
}

} // namespace chart
