#pragma once

// An x-y chart laid out in a rectangle: a title over a plot area inside margins, the plot space
// that maps data onto that area, an x and a y axis and one scatter plot. Built once, then
// drawn as often as its view asks. GUI thread only.

#include <memory>

#include <QColor>
#include <QRectF>
#include <QString>

#include "ChartStyle.h"
#include "ScatterPlot.h"
#include "XYAxis.h"
#include "XYPlotSpace.h"
#include "platform/ui/Geometry.h"

class QPainter;

namespace chart {

class Graph {
public:
    // The graph takes the plot.
    Graph(const QRectF& bounds, std::unique_ptr<ScatterPlot> plot);

    QRectF bounds;
    QString title;
    TextStyle titleTextStyle;
    ui::EdgeInsets plotAreaMargins;
    QColor backgroundColor = Qt::white;
    XYPlotSpace plotSpace;
    XYAxis xAxis{XYAxis::Coordinate::X};
    XYAxis yAxis{XYAxis::Coordinate::Y};

    const ScatterPlot& plot() const { return *m_plot; }
    QRectF plotArea() const { return plotAreaMargins.inset(bounds); }
    // The background, the grid lines, the plot, the axes, then the title centred in the top margin.
    void draw(QPainter& painter) const;

private:
    std::unique_ptr<ScatterPlot> m_plot;
};

} // namespace chart
