#pragma once

// Shows one plot's chart full screen over a light grey background; a tap anywhere closes it.
// Meant to be presented modally. GUI thread only; it shares the plot and its view owns the
// hosting view.

#include <memory>

#include <QPointer>

#include "GraphHostingView.h"
#include "Plot.h"
#include "platform/ui/ViewController.h"

class PlotController : public ui::ViewController {
    Q_OBJECT

public:
    explicit PlotController(std::shared_ptr<Plot> plot);

    std::shared_ptr<Plot> plot() const { return m_plot; }
    chart::GraphHostingView* graphView() const { return m_graphView; }

    void viewDidLoad() override;
    // Builds the chart afresh for the view's present size.
    void viewWillAppear(bool animated) override;
    // Tablets show the chart in landscape, phones in portrait.
    bool shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const override;
    void dismiss();

private:
    std::shared_ptr<Plot> m_plot;
    QPointer<chart::GraphHostingView> m_graphView;
};
