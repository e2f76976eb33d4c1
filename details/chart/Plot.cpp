/*
 * Keeps a series' points and builds a chart for them. createGraphInRect makes the scatter plot,
 * fits the plot space to its points, widens both ranges, then styles and places the axes. The
 * scatter plot reads the points back through weak_from_this, so it sees them only while a shared
 * pointer keeps this Plot alive.
 */
#include "Plot.h"

#include "PlotFinancialFormatter.h"

namespace {

// Each range keeps its midpoint and grows by a fifth on each side in total: x from 2000 to 2010
// (length 10, length 12 after) becomes 1999 to 2011.
constexpr double kRangeExpansion = 1.2;
constexpr int kPreferredValueTicks = 6;
const QColor kGrey = QColor::fromRgbF(0.5, 0.5, 0.5);
const QColor kDarkGrey = QColor::fromRgbF(1.0 / 3, 1.0 / 3, 1.0 / 3);

QFont helvetica(double size, bool bold) {
    QFont font(QStringLiteral("Helvetica"));
    // Pixel sizes are whole numbers, so the size is rounded.
    font.setPixelSize(qRound(size));
    font.setBold(bold);
    return font;
}

} // namespace

Plot::Plot(const QString& title)
    : m_title(title) {}

std::shared_ptr<Plot> Plot::plotWithTitle(const QString& title) {
    return std::shared_ptr<Plot>(new Plot(title));
}

void Plot::addValue(float value, float x) {
    // The value comes first in the arguments but second in the point, so number() reads x for
    // kFieldX and the value for y.
    m_values.append(QPointF(x, value));
}

std::size_t Plot::numberOfRecords() const {
    return std::size_t(m_values.size());
}

float Plot::number(int field, std::size_t recordIndex) const {
    const QPointF& point = m_values.at(qsizetype(recordIndex));
    return float(field == kFieldX ? point.x() : point.y());
}

std::unique_ptr<chart::Graph> Plot::createGraphInRect(const QRectF& rect) const {
    auto graph = std::make_unique<chart::Graph>(rect, createPlot());
    graph->title = m_title;
    graph->titleTextStyle = titleStyle();
    graph->plotAreaMargins = {25, 50, 25, 0};
    graph->backgroundColor = Qt::white;

    // Fitting needs the plot made first, since the ranges come from its points; the expansion then
    // works on the fitted ranges.
    graph->plotSpace.scaleToFitPlot(graph->plot());
    graph->plotSpace.setXRange(graph->plotSpace.xRange().expandedByFactor(kRangeExpansion));
    graph->plotSpace.setYRange(graph->plotSpace.yRange().expandedByFactor(kRangeExpansion));

    styleAxis(graph->xAxis);
    styleAxis(graph->yAxis);
    // Configuration comes after fitting and expanding, because each axis takes its crossing point
    // from the final range of the other coordinate.
    configureXAxis(graph->xAxis, graph->plotSpace);
    configureYAxis(graph->yAxis, graph->plotSpace);
    return graph;
}

std::unique_ptr<chart::ScatterPlot> Plot::createPlot() const {
    auto plot = std::make_unique<chart::ScatterPlot>();
    plot->dataLineStyle = {Qt::blue, 2};
    plot->symbol = chart::ScatterPlot::Symbol::Triangle;
    plot->identifier = m_title;
    plot->interpolation = chart::ScatterPlot::Interpolation::Curved;
    // weak_from_this is empty unless a shared_ptr owns this Plot, which is why Plots are made only
    // through plotWithTitle.
    plot->dataSource = weak_from_this();
    return plot;
}

void Plot::configureXAxis(chart::XYAxis& axis, const chart::XYPlotSpace& space) {
    axis.labelingPolicy = chart::XYAxis::LabelingPolicy::FixedInterval;
    axis.majorIntervalLength = 1;
    axis.labelFormatter = [](double year) {
        return QString::number(year, 'f', 0);
    };
    // The x axis runs along the lowest y shown, the bottom edge of the plot area.
    axis.orthogonalPosition = space.yRange().location;
}

void Plot::configureYAxis(chart::XYAxis& axis, const chart::XYPlotSpace& space) {
    axis.labelingPolicy = chart::XYAxis::LabelingPolicy::Automatic;
    axis.preferredNumberOfMajorTicks = kPreferredValueTicks;
    // A tick at 2500000 reads 2.5M.
    axis.labelFormatter = &PlotFinancialFormatter::stringFromNumber;
    axis.labelOffset = 6;
    axis.majorTickLength = 3;
    axis.majorGridLineStyle = lineStyle();
    // Width 0 makes XYAxis::draw skip the y axis line; ticks and labels are still drawn.
    axis.axisLineStyle.width = 0;
    // The y axis stands at the lowest x shown, the left edge of the plot area.
    axis.orthogonalPosition = space.xRange().location;
}

void Plot::styleAxis(chart::XYAxis& axis) {
    axis.labelTextStyle = labelStyle();
    axis.axisLineStyle = lineStyle();
    axis.majorTickLineStyle = lineStyle();
}

chart::TextStyle Plot::labelStyle() {
    return {helvetica(10, false), kGrey};
}

chart::TextStyle Plot::titleStyle() {
    return {helvetica(13, true), kDarkGrey};
}

chart::LineStyle Plot::lineStyle() {
    return {kGrey, 1};
}
