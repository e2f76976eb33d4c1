#include <QApplication>

#include "platform/location/PositionSourceFactory.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace {

// Stands in for the main menu until the app's own screens exist.
class PlaceholderScreen : public ui::ViewController {
public:
    void viewDidLoad() override {
        setTitle(QStringLiteral("5775"));
        auto* label = new ui::Label(QRectF(0, 0, view()->bounds().width(), 40));
        label->setText(QStringLiteral("5775"));
        label->setTextAlignment(Qt::AlignHCenter);
        label->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleTopMargin | ui::FlexibleBottomMargin);
        label->setCenter(view()->bounds().center());
        view()->addSubview(label);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("5775"));
    ui::Device::configureFromArguments(QApplication::arguments());
    location::PositionSourceFactory::configureFromArguments(QApplication::arguments());

    ui::Window window;
    window.setRootViewController(new ui::NavigationController(new PlaceholderScreen));
    window.makeKeyAndVisible();
    return QApplication::exec();
}
