#pragma once

// A navigation controller that also reports the pops of its own back button (and of any other
// caller) to a response handler that is its delegate. GUI thread only.

#include "platform/ui/NavigationController.h"

class QVNavigationController : public ui::NavigationController {
    Q_OBJECT

public:
    using ui::NavigationController::NavigationController;

    ui::ViewController* popViewController(bool animated) override;
};
