#pragma once

// What an AdManager tells the screen or cell that asked for an ad. Called on the GUI thread.

namespace ui {
class View;
}

class AdManager;

class AdManagerDelegate {
public:
    virtual ~AdManagerDelegate() = default;
    // An ad is ready in the view, already sized; the view belongs to the manager.
    virtual void adManager(AdManager* manager, ui::View* adView) = 0;
    virtual void failedToRetrieveAdForManager(AdManager* manager) = 0;
};
