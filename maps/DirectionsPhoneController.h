#pragma once

// The phone's route screen: a four-way switch over the content area between the turn list and
// the route map in its three styles. The screen stays awake while the map shows. GUI thread only.

#include <QPointer>

#include "maps/DirectionsController.h"
#include "maps/DirectionsView.h"
#include "platform/ui/SegmentedControl.h"

class DirectionsPhoneController : public DirectionsController {
    Q_OBJECT

public:
    static constexpr int kListSegment = 0;
    static constexpr double kModeBarHeight = 44;

    using DirectionsController::DirectionsController;
    ~DirectionsPhoneController() override;

    ui::View* content() const { return m_content; }
    ui::View* modeBackground() const { return m_modeBackground; }
    ui::SegmentedControl* segmentControl() const { return m_segmentControl; }
    ui::View* mapContainer() const { return m_mapContainer; }
    DirectionsView* directionsContainer() const override { return m_directionsContainer; }

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // 0: the list; 1, 2, 3: the map in vector, aerial and hybrid style.
    void onModeChanged(int segment) override;
    void switchToMapMode(int mode);
    // Shows the view in the content area in place of the one there.
    void switchContent(ui::View* view);

protected:
    void configure() override;
    void directionContainerEditPressed() override;
    void removeRouteFormsFromStack() override;

private:
    void buildModeBar();

    QPointer<ui::View> m_content;
    QPointer<ui::View> m_modeBackground;
    QPointer<ui::SegmentedControl> m_segmentControl;
    // Out of the content area while the other one shows, so the screen keeps them.
    QPointer<ui::View> m_mapContainer;
    QPointer<DirectionsView> m_directionsContainer;
};
