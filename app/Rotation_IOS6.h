#pragma once

// The rotation rules of the app's root navigation controller: on a phone the front screen
// decides (only a BaseController can allow it), a tablet always may; presentations start in
// landscape on a tablet and in portrait on a phone. GUI thread only.

#include "platform/ui/ViewController.h"

namespace ui {
class NavigationController;
}

class Rotation_IOS6 {
public:
    static bool shouldAutorotate(const ui::NavigationController& navigation);
    static ui::InterfaceOrientation preferredInterfaceOrientationForPresentation();
};
