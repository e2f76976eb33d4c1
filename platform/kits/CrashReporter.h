#pragma once

// The crash-reporting kit: once enabled, a fatal signal leaves a report (signal, stack addresses,
// application id and version, user name) in the report folder (see CrashSignalHandler), and each
// start uploads the reports left by earlier runs to the crash endpoint, removing each once the
// endpoint took it. An opted-out kit writes no report and throws away the ones left; while the
// person's answer is not known it writes and sends none, and keeps the ones left. GUI thread only.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace kits {

class CrashReporter {
public:
    static inline const QString kContentType = QStringLiteral("application/x-protobuf");

    // Whether the person opted out of crash reports.
    enum class OptOutStatus { OptedIn, OptedOut, Unknown };

    // Takes the fatal signals and, after the current event (so that the opt-out status and user
    // name set at launch apply), uploads the reports left by earlier runs.
    static void enableWithAppId(const QString& appId);
    static bool isEnabled();
    static QString appId();
    static OptOutStatus optOutStatus();
    static void setOptOutStatus(OptOutStatus status);
    static QString username();
    static void setUsername(const QString& username);

    // "CrashReports" beside the Documents folder.
    static QString reportDirectory();
    // The reports waiting for upload, oldest first.
    static QStringList pendingReports();
    // Whether an upload of a report is under way.
    static bool isSending();
    static QList<int> handledSignals();

    // The bundle's "CrashReportEndpoint" unless a test set another; an empty URL restores it.
    static QUrl endpoint();
    static void setEndpoint(const QUrl& endpoint);

private:
    static void updateHandler();
    static void sendPendingReports();
    static void send(const QString& reportPath);
};

} // namespace kits
