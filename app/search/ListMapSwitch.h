#pragma once

// What the phone result screens share to show their hits as a list or on a map: the map with its
// style bar under the list, the bar button that switches, and the map styles by segment.
// Class-level only; GUI thread only. The views made are added to the given view, which owns them.

#include <functional>

class MapManager;
class QObject;
class QString;

namespace ui {
class Button;
class SegmentedControl;
class View;
} // namespace ui

class ListMapSwitch {
public:
    struct MapViews {
        ui::View* mapContainer = nullptr;
        ui::View* styleBar = nullptr;
        ui::SegmentedControl* styleControl = nullptr;
    };

    // The map container filling the view and its style bar (vector, photo, hybrid) at the bottom.
    static MapViews addMapViews(ui::View* view);
    // The list/map bar button, first naming the map.
    static ui::Button* makeToggleButton(QObject* context, std::function<void()> action);
    // The name of the view a tap brings: the list while it is hidden, else the map.
    static QString toggleTitle(bool listHidden);
    // Segment 0 vector, 1 photo, 2 hybrid; any other does nothing.
    static void applyMapStyle(MapManager& manager, int segment);
};
