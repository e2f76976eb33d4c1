#include <QApplication>

#include "app/AppDelegate.h"
#include "platform/foundation/NetworkAccess.h"
#include "platform/location/PositionSourceFactory.h"
#include "platform/ui/Device.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Ends every HTTP exchange before the application object goes.
    const foundation::NetworkAccess networkAccess;
    QApplication::setApplicationName(QStringLiteral("5775"));
    ui::Device::configureFromArguments(QApplication::arguments());
    location::PositionSourceFactory::configureFromArguments(QApplication::arguments());

    AppDelegate delegate;
    delegate.didFinishLaunching();
    return QApplication::exec();
}
