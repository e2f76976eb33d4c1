#pragma once

// A view that draws one graph in its bounds. Owns the graph. GUI thread only.

#include <memory>

#include "Graph.h"
#include "platform/ui/View.h"

namespace chart {

class GraphHostingView : public ui::View {
    Q_OBJECT

public:
    using ui::View::View;
    ~GraphHostingView() override;

    const Graph* hostedGraph() const { return m_hostedGraph.get(); }
    void setHostedGraph(std::unique_ptr<Graph> graph);

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    std::unique_ptr<Graph> m_hostedGraph;
};

} // namespace chart
