#pragma once

// Takes screens off a navigation stack without moving the top, as the route form and the route
// screen do with each other so that Back leads past them. GUI thread only.

#include <functional>

#include <QObject>

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

class NavigationStack {
public:
    // Removes the screens that pass the test; nothing for no navigation controller.
    static void removeControllers(ui::NavigationController* navigation,
                                  const std::function<bool(ui::ViewController*)>& test);
    template <typename Screen> static void removeControllersOfClass(ui::NavigationController* navigation) {
        removeControllers(navigation, [](ui::ViewController* controller) {
            return qobject_cast<Screen*>(controller) != nullptr;
        });
    }
};
