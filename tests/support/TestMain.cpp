// Test main: an offscreen application with test-mode paths, then every registered test.

#include <QApplication>
#include <QStandardPaths>

#include <gmock/gmock.h>

#include "platform/foundation/NetworkAccess.h"
#include "platform/ui/BrowserEngineLoader.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    ui::BrowserEngineLoader::configureProcess();
    QApplication::setApplicationName(QStringLiteral("5775-tests"));
    QApplication application(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    int result = 0;
    {
        // Ends every HTTP exchange, and Qt's network thread with them, before the application goes.
        const foundation::NetworkAccess networkAccess;
        result = RUN_ALL_TESTS();
        // Objects the last test handed to deleteLater() go before the application does, so
        // nothing is left behind at exit.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    return result;
}
