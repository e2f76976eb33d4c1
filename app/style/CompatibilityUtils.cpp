#include "CompatibilityUtils.h"

#include "app/style/DesignElements.h"
#include "client/config/Is.h"
#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Window.h"

namespace {

// What the main menus keep free below their content besides the bars.
constexpr double kReservedHeight = 64;
const QString kStatusBarStripName = QStringLiteral("statusBarStrip");

double statusBarThickness() {
    return ui::Application::shared().isStatusBarHidden() ? 0 : ui::Window::kStatusBarHeight;
}

bool isNavigationBarHidden(ui::ViewController* controller) {
    const ui::NavigationController* navigation = controller->navigationController();
    return navigation && navigation->isNavigationBarHidden();
}

double navigationBarHeight(ui::ViewController* controller) {
    ui::NavigationController* navigation = controller->navigationController();
    if (!navigation || navigation->isNavigationBarHidden())
        return 0;
    return navigation->navigationBar()->frame().height();
}

// One black strip per controller view, made on the first call and kept above the first subview.
void putStatusBarStrip(ui::View* view, ui::View* firstSubview, double height) {
    auto* strip = view->findChild<ui::View*>(kStatusBarStripName, Qt::FindDirectChildrenOnly);
    if (!strip) {
        strip = new ui::View;
        strip->setObjectName(kStatusBarStripName);
        strip->setBackgroundColor(Qt::black);
        view->insertSubviewAbove(strip, firstSubview);
    }
    strip->setFrame(QRectF(0, 0, view->bounds().width(), height));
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
    const double status = statusBarThickness();
    const double navigation = navigationBarHeight(controller);
    const double top = isNavigationBarHidden(controller) ? status : 0;
    if (top > 0)
        putStatusBarStrip(view, firstSubview, top);
    const QRectF frame = firstSubview->frame();
    firstSubview->setFrame(
        QRectF(0, top, frame.width(), screenHeight - status - navigation - kReservedHeight));
}
