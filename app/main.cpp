#include <cstdlib>
#include <memory>

#include <QApplication>

#include "app/AppDelegate.h"
#include "platform/addressbook/AddressBookStore.h"
#include "platform/foundation/NetworkAccess.h"
#include "platform/foundation/TerminationSignalHandler.h"
#include "platform/location/PositionSourceFactory.h"
#include "platform/settings/AppSettingsPage.h"
#include "platform/ui/Application.h"
#include "platform/ui/BrowserEngineLoader.h"
#include "platform/ui/Device.h"
#include "platform/ui/HandsetUrlOpener.h"
#include "platform/ui/SingleInstance.h"

int main(int argc, char* argv[]) {
    ui::BrowserEngineLoader::configureProcess();
    QApplication application(argc, argv);
    // Ends every HTTP exchange before the application object goes.
    const foundation::NetworkAccess networkAccess;
    // A logout or `kill` quits as the window's closing does, so the terminate step saves what waits.
    const foundation::TerminationSignalHandler terminationSignals;
    QApplication::setApplicationName(QStringLiteral("5775"));
    // One app per profile: a later start brings the running window forward and ends, having written
    // nothing. It waits on the event loop, which a termination signal quits as it quits the app.
    ui::SingleInstance instance;
    if (!instance.isFirst()) {
        QObject::connect(&instance, &ui::SingleInstance::finished, &application, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        instance.bringRunningAppForward();
        return QApplication::exec();
    }
    ui::Device::configureFromArguments(QApplication::arguments());
    location::PositionSourceFactory::configureFromArguments(QApplication::arguments());
    addressbook::AddressBookStore::configureFromArguments(QApplication::arguments());
    // The denied dialogs' "Settings" opens this page, where access can be given back.
    settings::AppSettingsPage settingsPage;
    ui::Application::shared().setSettingsPage(&settingsPage);
    // With "--handset" a stand-in phone shows every call, Skype call, text message and navigation
    // hand-off.
    std::unique_ptr<ui::HandsetUrlOpener> handset;
    if (QApplication::arguments().contains(QStringLiteral("--handset"))) {
        handset = std::make_unique<ui::HandsetUrlOpener>();
        ui::Application::shared().setUrlOpener(handset.get());
    }

    AppDelegate delegate;
    if (!delegate.didFinishLaunching())
        return EXIT_FAILURE;
    return QApplication::exec();
}
