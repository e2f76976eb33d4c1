#pragma once

// The part of the crash-reporting kit that runs when the process dies by a fatal signal: it writes
// one encoded report (see CrashReport.proto) to the report path with async-signal-safe calls only,
// then hands the signal on to the handler that was there before, so the process still dies as it
// would have. It takes only the fatal signals that nobody else handles: a sanitizer or debugger
// that installed handlers of its own (AddressSanitizer takes SIGSEGV, SIGBUS and SIGFPE) keeps
// them. The fields are set on the GUI thread; a signal that comes while they change writes nothing.

#include <QByteArray>
#include <QList>

namespace kits {

class CrashSignalHandler {
public:
    struct Fields {
        QByteArray reportPath;
        QByteArray appId;
        QByteArray appVersion;
        QByteArray userName;
    };

    // Takes the free fatal signals, once per process.
    static void install();
    // The fatal signals this process's handler has taken.
    static QList<int> handledSignals();

    static void setFields(const Fields& fields);
    // While disarmed a fatal signal writes nothing.
    static void setArmed(bool armed);
};

} // namespace kits
