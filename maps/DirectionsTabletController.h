#pragma once

// The tablet's route screen: the turn list in a 320-point pane on the left, the
// route map with a style switch on the right. The screen stays awake while it
// shows. GUI thread only.

#include <QPointer>

#include "app/tablet/SplitView.h"
#include "maps/DirectionsController.h"
#include "maps/DirectionsView.h"
#include "platform/ui/SegmentedControl.h"

class DirectionsTabletController : public DirectionsController {
    Q_OBJECT

public:
    using DirectionsController::DirectionsController;

    SplitView* splitView();
    ui::View* contentView() const { return m_contentView; }
    ui::View* mapContainer() const { return m_mapContainer; }
    ui::SegmentedControl* segmentControl() const { return m_segmentControl; }
    DirectionsView* directionsContainer() const override { return m_directionsContainer; }

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Places the map buttons in the map area as laid out.
    void viewDidLayoutSubviews() override;

    // 1: aerial, 2: hybrid, anything else: vector.
    void onModeChanged(int segment) override;

protected:
    void loadView() override;
    void configure() override;
    void directionContainerEditPressed() override;
    void removeRouteFormsFromStack() override;

private:
    ui::View* createLeftView();
    ui::View* createContentView(const QRectF& frame);

    QPointer<ui::View> m_contentView;
    QPointer<ui::View> m_mapContainer;
    QPointer<ui::SegmentedControl> m_segmentControl;
    QPointer<DirectionsView> m_directionsContainer;
};
