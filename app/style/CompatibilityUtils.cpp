#include "CompatibilityUtils.h"

#include "app/style/DesignElements.h"
#include "client/config/Is.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Window.h"

namespace {

// What the main menus keep free below their content besides the bars.
constexpr double kReservedHeight = 64;

double navigationBarHeight(ui::ViewController* controller) {
    ui::NavigationController* navigation = controller->navigationController();
    if (!navigation || navigation->isNavigationBarHidden())
        return 0;
    return navigation->navigationBar()->frame().height();
}

} // namespace

void CompatibilityUtils::styleSegmentControlAsPlatformVersion(ui::SegmentedControl* control) {
    if (Is::version7OrHigher())
        control->setTintColor(DesignElements::backgroundBlueColor());
}

void CompatibilityUtils::resizeAndFixStatusBar(ui::ViewController* controller) {
    if (!Is::version7OrHigher())
        return;
    ui::View* view = controller->view();
    const QList<ui::View*> subviews = view->subviews();
    if (subviews.isEmpty())
        return;
    ui::View* firstSubview = subviews.first();
    // The screen and status bar sizes are already those of the app's orientation on every version.
    const double screenHeight = ui::Device::current().screenSize().height();
    const double status = ui::Window::statusBarThickness();
    const double navigation = navigationBarHeight(controller);
    // The window keeps its status bar above the screens: that bar is the one black band over the
    // menu, and the content starts at the view's top.
    const QRectF frame = firstSubview->frame();
    firstSubview->setFrame(QRectF(0, 0, frame.width(), screenHeight - status - navigation - kReservedHeight));
}
