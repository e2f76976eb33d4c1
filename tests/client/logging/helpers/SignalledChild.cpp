// A program that queues a usage event as the app does, then runs until a signal ends it:
//   SignalledChild <Documents folder>
// It handles the termination signals as the app's main() does and prints "queued" once the event
// waits for its delayed save. The clock stands still, so that save never comes: only the save when
// the application ends can keep the event.

#include <cstdio>

#include <QGuiApplication>

#include "client/logging/SharedClientLogger.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/TerminationSignalHandler.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Application.h"

namespace {

constexpr int kUsage = 2;

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const foundation::TerminationSignalHandler terminationSignals;
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return kUsage;
    foundation::FileSystem::setDocumentsDirectory(arguments[1]);
    foundation::UserDefaults::setStandardStoreFile(arguments[1] + QStringLiteral("/defaults.plist"));
    const foundation::ManualClockScope clock;
    // Turns the application's end into the terminate notification, as it does in the app.
    ui::Application::shared();
    SharedClientLogger::setEnabled(true);
    SharedClientLogger::logWithType(QStringLiteral("startup"), QString());
    std::puts("queued");
    std::fflush(stdout);
    return QGuiApplication::exec();
}
