/*
 * Draws the graph in layers onto the painter, each over the ones before. The plot area is worked
 * out once from the margins and passed, with the plot space, to the axes and the plot.
 */
#include "Graph.h"

#include <QPainter>

namespace chart {

Graph::Graph(const QRectF& bounds, std::unique_ptr<ScatterPlot> plot)
    : bounds(bounds)
    , m_plot(std::move(plot)) {}

void Graph::draw(QPainter& painter) const {
    const QRectF area = plotArea();
    painter.fillRect(bounds, backgroundColor);
    // Grid lines go down before the plot, so its line and symbols cover them; the axes come after,
    // so they lie over the data.
    xAxis.drawGridLines(painter, plotSpace, area);
    yAxis.drawGridLines(painter, plotSpace, area);
    m_plot->draw(painter, plotSpace, area);
    xAxis.draw(painter, plotSpace, area);
    yAxis.draw(painter, plotSpace, area);
    painter.save();
    painter.setPen(titleTextStyle.color);
    painter.setFont(titleTextStyle.font);
    painter.drawText(QRectF(bounds.left(), bounds.top(), bounds.width(), plotAreaMargins.top),
                     Qt::AlignCenter, title);
    painter.restore();
}

} // namespace chart
