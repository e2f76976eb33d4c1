/*
 * Holds the hosted graph, asks for a repaint when it is replaced, and draws nothing while no graph
 * is set.
 */
#include "GraphHostingView.h"

namespace chart {

GraphHostingView::~GraphHostingView() = default;

void GraphHostingView::setHostedGraph(std::unique_ptr<Graph> graph) {
    m_hostedGraph = std::move(graph);
    update();
}

void GraphHostingView::drawRect(QPainter& painter, const QRectF& /*rect*/) {
    if (m_hostedGraph)
        m_hostedGraph->draw(painter);
}

} // namespace chart
