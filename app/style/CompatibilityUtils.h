#pragma once

// Adapts segmented controls and the main menus' layout to the system version. GUI thread only.

namespace ui {
class SegmentedControl;
class ViewController;
} // namespace ui

class CompatibilityUtils {
public:
    // From iOS 7 on the control is tinted in the app's blue.
    static void styleSegmentControlAsPlatformVersion(ui::SegmentedControl* control);
    // From iOS 7 on: fits the controller view's first subview between the bars, at the view's top.
    static void resizeAndFixStatusBar(ui::ViewController* controller);
};
