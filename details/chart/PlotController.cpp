/*
 * Presents one plot's chart. The tap recogniser is installed once when the view loads. Each
 * appearance replaces the hosting view with one sized to the view, holding a graph built afresh.
 */
#include "PlotController.h"

#include "client/config/Is.h"
#include "platform/ui/TapGestureRecognizer.h"

PlotController::PlotController(std::shared_ptr<Plot> plot)
    : m_plot(std::move(plot)) {}

void PlotController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    // Installed once, so that coming back to the screen never stacks a second tap.
    view()->addGestureRecognizer(new ui::TapGestureRecognizer([this] { dismiss(); }));
}

void PlotController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    view()->setBackgroundColor(QColor::fromRgbF(0.95, 0.95, 0.95));
    // Deleting the previous hosting view keeps repeated appearances from stacking views; the
    // QPointer is null if that view was never made or is already destroyed, and deleting null does
    // nothing.
    delete m_graphView;
    m_graphView = new chart::GraphHostingView(QRectF(QPointF(), view()->frame().size()));
    m_graphView->setHostedGraph(m_plot->createGraphInRect(m_graphView->bounds()));
    view()->addSubview(m_graphView);
}

bool PlotController::shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const {
    if (Is::iPad())
        return orientation == ui::InterfaceOrientation::LandscapeLeft ||
               orientation == ui::InterfaceOrientation::LandscapeRight;
    return orientation == ui::InterfaceOrientation::Portrait;
}

void PlotController::dismiss() {
    dismissViewController(true);
}
