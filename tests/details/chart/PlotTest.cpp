/*
 * Checks how a Plot turns its (year, value) pairs into a chart Graph. It covers the x and y ranges
 * widened around the data, the axis tick labels, the margins and styles, the mapping of points
 * into the plot area, the curved data line and the drawn pixels. plotOf builds a titled plot from
 * figures. Each test then asks that plot for a graph in a rect and inspects the graph's plot
 * space, axes and scatter plot. The graph does not keep its plot alive: once the plot is
 * destroyed, the graph has no points.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "details/chart/GraphHostingView.h"
#include "details/chart/Plot.h"
#include "details/chart/PlotRange.h"
#include "lib/QVView.h"

using chart::AxisLabel;
using chart::PlotRange;

namespace chart {

// Lets gtest print a range as location plus length when an expectation on it fails.
inline void PrintTo(const PlotRange& range, std::ostream* os) {
    *os << "[" << range.location << " + " << range.length << "]";
}

} // namespace chart

namespace {

struct Figure {
    float year;
    float value;
};

struct SeriesCase {
    const char* name;
    QList<Figure> figures;
    PlotRange xRange;
    PlotRange yRange;
    QStringList yearLabels;
    QStringList valueLabels;
};

// Names each parameterised case by its name field in gtest output instead of by its raw bytes.
void PrintTo(const SeriesCase& seriesCase, std::ostream* os) {
    *os << seriesCase.name;
}

std::shared_ptr<Plot> plotOf(const QList<Figure>& figures) {
    std::shared_ptr<Plot> plot = Plot::plotWithTitle(QStringLiteral("Driftsresultat - Bakke AS"));
    for (const Figure& figure : figures)
        plot->addValue(figure.value, figure.year);
    return plot;
}

QStringList texts(const QList<AxisLabel>& labels) {
    QStringList result;
    for (const AxisLabel& label : labels)
        result.append(label.text);
    return result;
}

void expectNear(const PlotRange& actual, const PlotRange& expected) {
    // The tolerance grows with the expected length: a range of length 1.8e9 may be off by 1800,
    // while short ranges such as 3.6 keep the floor of 1e-6.
    const double tolerance = 1e-6 * std::max(1.0, std::abs(expected.length));
    EXPECT_NEAR(actual.location, expected.location, tolerance);
    EXPECT_NEAR(actual.length, expected.length, tolerance);
}

class PlotSeriesTest : public testing::TestWithParam<SeriesCase> {};

TEST_P(PlotSeriesTest, RangesHoldThePointsWithRoomAndTheAxesLabelTheirTicks) {
    const SeriesCase& c = GetParam();
    const std::shared_ptr<Plot> plot = plotOf(c.figures);
    const std::unique_ptr<chart::Graph> graph = plot->createGraphInRect(QRectF(0, 0, 480, 320));

    expectNear(graph->plotSpace.xRange(), c.xRange);
    expectNear(graph->plotSpace.yRange(), c.yRange);
    EXPECT_EQ(texts(graph->xAxis.labels(graph->plotSpace.xRange())), c.yearLabels);
    EXPECT_EQ(texts(graph->yAxis.labels(graph->plotSpace.yRange())), c.valueLabels);
    // Each axis runs along the low edge of the other's range: the bottom and the left of the area.
    EXPECT_EQ(graph->xAxis.orthogonalPosition, graph->plotSpace.yRange().location);
    EXPECT_EQ(graph->yAxis.orthogonalPosition, graph->plotSpace.xRange().location);
    // Each added figure becomes one scatter point; none are merged or dropped.
    EXPECT_EQ(graph->plot().dataPoints().size(), c.figures.size());
}

// Each range is the data's span widened by a tenth of that span on each side: years 2010 to 2013
// span 3, giving 2009.7 and 3.6, and values 100 to 400 give 70 and 360. A single value is spanned
// from zero (5000000 gives -500000 and 6000000; -300 gives -330 and 360). A single year gets a
// span of one centred on it (2011.4 and 1.2), and an all-zero series spans 0 to 1. Value labels
// sit at the ticks inside the range, and missing years still get a tick.
INSTANTIATE_TEST_SUITE_P(Series, PlotSeriesTest,
                         testing::Values(SeriesCase{"AllPositive",
                                                    {{2010, 100}, {2011, 200}, {2012, 300}, {2013, 400}},
                                                    {2009.7, 3.6},
                                                    {70, 360},
                                                    {"2010", "2011", "2012", "2013"},
                                                    {"100", "200", "300", "400"}},
                                         SeriesCase{"NegativeValues",
                                                    {{2010, -45000}, {2011, 20000}},
                                                    {2009.9, 1.2},
                                                    {-51500, 78000},
                                                    {"2010", "2011"},
                                                    {"-40'", "-20'", "0.0", "20'"}},
                                         SeriesCase{"AllZero",
                                                    {{2010, 0}, {2011, 0}, {2012, 0}},
                                                    {2009.8, 2.4},
                                                    {-0.1, 1.2},
                                                    {"2010", "2011", "2012"},
                                                    {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
                                         SeriesCase{"OneYear",
                                                    {{2012, 5000000}},
                                                    {2011.4, 1.2},
                                                    {-500000, 6000000},
                                                    {"2012"},
                                                    {"0.0", "1.0M", "2.0M", "3.0M", "4.0M", "5.0M"}},
                                         SeriesCase{"OneNegativeYear",
                                                    {{2012, -300}},
                                                    {2011.4, 1.2},
                                                    {-330, 360},
                                                    {"2012"},
                                                    {"-300", "-200", "-100", "0.0"}},
                                         SeriesCase{"MissingYearsKeepTheirTicks",
                                                    {{2008, 10}, {2010, 30}, {2013, 20}},
                                                    {2007.5, 6},
                                                    {8, 24},
                                                    {"2008", "2009", "2010", "2011", "2012", "2013"},
                                                    {"10", "15", "20", "25", "30"}},
                                         SeriesCase{"HugeNumbers",
                                                    {{2010, 1500000000}, {2011, 3000000000}},
                                                    {2009.9, 1.2},
                                                    {1350000000, 1800000000},
                                                    {"2010", "2011"},
                                                    {"1.5B", "2.0B", "2.5B", "3.0B"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Field 0 answers with the record's year and any other field with its value, so field 0 of record
// 1 is 2012, while fields 1 and 2 give values.
TEST(PlotTest, DataSourceAnswersXForFieldZeroAndYForAnyOther) {
    const std::shared_ptr<Plot> plot = plotOf({{2011, 1.5f}, {2012, -7}});
    ASSERT_EQ(plot->numberOfRecords(), 2u);
    EXPECT_EQ(plot->number(0, 1), 2012.0f);
    EXPECT_EQ(plot->number(1, 1), -7.0f);
    EXPECT_EQ(plot->number(2, 0), 1.5f);
    // values() pairs each year with its value, in the order the figures were added.
    EXPECT_EQ(plot->values(), (QList<QPointF>{{2011, 1.5}, {2012, -7}}));
}

TEST(PlotTest, GraphCarriesTheTitleMarginsAndStyles) {
    const std::shared_ptr<Plot> plot = plotOf({{2010, 1}, {2011, 2}});
    const std::unique_ptr<chart::Graph> graph = plot->createGraphInRect(QRectF(0, 0, 480, 320));

    EXPECT_EQ(graph->title, QStringLiteral("Driftsresultat - Bakke AS"));
    EXPECT_EQ(graph->plot().identifier, graph->title);
    // In a 480 by 320 rect the plot area starts 50 from the left and 25 from the top and is 430
    // wide and 270 high, which leaves 25 below it and nothing on the right.
    EXPECT_EQ(graph->plotArea(), QRectF(50, 25, 430, 270));
    EXPECT_EQ(graph->titleTextStyle.font.pixelSize(), 13);
    EXPECT_TRUE(graph->titleTextStyle.font.bold());
    EXPECT_EQ(graph->xAxis.labelTextStyle.font.pixelSize(), 10);
    EXPECT_EQ(graph->plot().dataLineStyle.color, QColor(Qt::blue));
    EXPECT_EQ(graph->plot().dataLineStyle.width, 2);
    EXPECT_EQ(graph->plot().interpolation, chart::ScatterPlot::Interpolation::Curved);
    // The y axis line has zero width, and only the y axis carries major grid lines.
    EXPECT_EQ(graph->yAxis.axisLineStyle.width, 0);
    EXPECT_TRUE(graph->yAxis.majorGridLineStyle.has_value());
    EXPECT_FALSE(graph->xAxis.majorGridLineStyle.has_value());
}

TEST(PlotTest, PointsMapIntoThePlotAreaByTheExpandedRanges) {
    const std::shared_ptr<Plot> plot = plotOf({{2010, 100}, {2011, 200}, {2012, 300}, {2013, 400}});
    // A tall rect this time: 320 by 480 gives an area 270 wide and 430 high at the same (50, 25)
    // offsets.
    const std::unique_ptr<chart::Graph> graph = plot->createGraphInRect(QRectF(0, 0, 320, 480));
    const QRectF area = graph->plotArea(); // (50, 25) 270 x 430

    // x range 2009.7 + 3.6, y range 70 + 360.
    const QPointF first = graph->plotSpace.viewPoint({2010, 100}, area);
    // x grows to the right: 2010 is 0.3 into the 3.6 years of the range, so it lands at 50 + 270 ×
    // 0.3 / 3.6 = 72.5.
    EXPECT_NEAR(first.x(), 50 + 270 * 0.3 / 3.6, 1e-9);
    // View y grows downward, so values are measured up from the area's bottom edge at 25 + 430 =
    // 455: 100 is 30 above the range's start of 70, giving 455 − 430 × 30 / 360 ≈ 419.2.
    EXPECT_NEAR(first.y(), 455 - 430 * 30.0 / 360, 1e-9);
    const QPointF last = graph->plotSpace.viewPoint({2013, 400}, area);
    // The last point is 3.3 years and 330 units into the ranges, giving x = 297.5 and y ≈ 60.8.
    EXPECT_NEAR(last.x(), 50 + 270 * 3.3 / 3.6, 1e-9);
    EXPECT_NEAR(last.y(), 455 - 430 * 330.0 / 360, 1e-9);
}

TEST(PlotTest, CurvePassesThroughEveryPoint) {
    chart::ScatterPlot plot;
    plot.interpolation = chart::ScatterPlot::Interpolation::Curved;
    const QList<QPointF> points{{0, 0}, {10, 40}, {20, 10}, {30, 30}};
    const QPainterPath path = plot.dataLinePath(points);

    // A curve through four points is one move-to element plus three cubic segments of three
    // elements each (two control points and an end point), ten elements in all.
    ASSERT_EQ(path.elementCount(), 1 + 3 * 3);
    // Elements 0, 3, 6 and 9 are the start point and each segment's end point, and each must be
    // exactly a data point.
    for (int segment = 0; segment < 4; ++segment)
        EXPECT_EQ(QPointF(path.elementAt(segment * 3)), points.at(segment));
}

TEST(PlotTest, PlotWithoutPointsKeepsTheUnitRanges) {
    const std::shared_ptr<Plot> plot = Plot::plotWithTitle(QStringLiteral("Tom"));
    const std::unique_ptr<chart::Graph> graph = plot->createGraphInRect(QRectF(0, 0, 320, 480));
    // With no points, both ranges are the unit range 0 to 1 widened by a tenth on each side.
    expectNear(graph->plotSpace.xRange(), {-0.1, 1.2});
    expectNear(graph->plotSpace.yRange(), {-0.1, 1.2});
    EXPECT_TRUE(graph->plot().dataPoints().isEmpty());
}

TEST(PlotTest, GraphOutlivingItsPlotDrawsNoPoints) {
    std::shared_ptr<Plot> plot = plotOf({{2010, 1}, {2011, 2}});
    const std::unique_ptr<chart::Graph> graph = plot->createGraphInRect(QRectF(0, 0, 320, 480));
    // Dropping the only shared owner destroys the plot, yet the graph made from it must still
    // answer.
    plot.reset();
    EXPECT_TRUE(graph->plot().dataPoints().isEmpty());
}

TEST(PlotRenderTest, DataLineIsBlueBetweenTwoPointsOverAWhiteArea) {
    const std::shared_ptr<Plot> plot = plotOf({{2010, 100}, {2012, 300}});
    chart::GraphHostingView view(QRectF(0, 0, 320, 240));
    // The graph is made for the hosting view's bounds and handed to that view, which is then
    // rendered to an image.
    view.setHostedGraph(plot->createGraphInRect(view.bounds()));
    const chart::Graph& graph = *view.hostedGraph();
    const QImage image = QVView::imageFromView(&view);

    // Two points make a straight curve, so its middle lies on the chord.
    const QPointF middle = graph.plotSpace.viewPoint({2011, 200}, graph.plotArea());
    // The line is antialiased over the grid line it crosses there: blue, give or take the blending.
    const QColor onLine = image.pixelColor(middle.toPoint());
    // Each channel has a margin for the antialiasing blend: red and green below 48, blue above
    // 224.
    EXPECT_LT(onLine.red(), 48) << onLine.name().toStdString();
    EXPECT_LT(onLine.green(), 48) << onLine.name().toStdString();
    EXPECT_GT(onLine.blue(), 224) << onLine.name().toStdString();
    // At 2010.2 the line is near 120, so (2010.2, 280) lies well clear of it and must be plain
    // white area.
    const QPointF clear = graph.plotSpace.viewPoint({2010.2, 280}, graph.plotArea());
    EXPECT_EQ(image.pixelColor(clear.toPoint()), QColor(Qt::white));
}

} // namespace
