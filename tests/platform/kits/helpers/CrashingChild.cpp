// A program that enables crash reporting and then dies by a signal, as the app would on a fatal
// fault:  CrashingChild <Documents folder> <signal number> <user name>
// It exits with kSignalNotHandled when the kit does not handle that signal in this build (a
// sanitizer keeps it).

#include <csignal>

#include <QCoreApplication>

#include "platform/foundation/FileSystem.h"
#include "platform/kits/CrashReporter.h"

namespace {

constexpr int kSignalNotHandled = 77;
constexpr int kUsage = 2;

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return kUsage;
    foundation::FileSystem::setDocumentsDirectory(arguments[1]);
    const int signalNumber = arguments[2].toInt();
    kits::CrashReporter::enableWithAppId(QStringLiteral("0123456789abcdef01234567"));
    kits::CrashReporter::setOptOutStatus(kits::CrashReporter::OptOutStatus::OptedIn);
    kits::CrashReporter::setUsername(arguments[3]);
    if (!kits::CrashReporter::handledSignals().contains(signalNumber))
        return kSignalNotHandled;
    raise(signalNumber);
    return 0;
}
