#pragma once

// The phone's full-screen map: one entry's pin with its callout open, or without an entry the
// own position; a switch for the map style; the information button of the callout opens the car
// route from the own position to the pin. GUI thread only.

#include <memory>
#include <optional>

#include <QPointer>

#include "app/BaseController.h"
#include "maps/MapEntry.h"
#include "maps/MapManager.h"
#include "maps/MapManagerDelegate.h"
#include "platform/ui/SegmentedControl.h"

class MapPhoneController : public BaseController, public MapManagerDelegate {
    Q_OBJECT

public:
    static constexpr double kStyleBarHeight = 44;

    // No entry: the map shows the own position.
    explicit MapPhoneController(const std::optional<MapEntry>& entry);
    ~MapPhoneController() override;

    const std::optional<MapEntry>& entry() const { return m_entry; }
    MapManager* manager() const { return m_manager.get(); }
    ui::View* mapView() const { return m_mapView; }
    ui::SegmentedControl* segmentControl() const { return m_segmentControl; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // 0 vector, 1 aerial photo, 2 hybrid.
    void onModeChanged(int segment);
    void initMap();

    // MapManagerDelegate
    void mapManager(MapManager* manager, const MapEntry& entry) override;
    void mapManagerGotMyLocation(MapManager* manager) override;

private:
    std::optional<MapEntry> m_entry;
    std::unique_ptr<MapManager> m_manager;
    QPointer<ui::View> m_mapView;
    QPointer<ui::SegmentedControl> m_segmentControl;
};
