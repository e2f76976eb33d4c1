/*
 * Keeps the crash reporter's settings in one static state, copies them into the signal handler
 * after each change, and uploads reports left by earlier crashes. enableWithAppId picks a fresh
 * report path for this run, installs and arms the handler, and then queues sendPendingReports.
 * Each send reads a report, posts it, and deletes the file only once the post succeeds. The
 * opt-out and username setters call updateHandler, so the handler's fields follow the state.
 */
#include "CrashReporter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/MainQueue.h"
#include "platform/foundation/StoredFile.h"
#include "platform/kits/CrashSignalHandler.h"
#include "platform/kits/HttpPost.h"

namespace kits {

namespace {

// pendingReports filters on this suffix, so only files named this way are uploaded or removed.
const QString kReportSuffix = QStringLiteral(".pb");
// A report takes two kilobytes at most; a file far larger was not written by the crash handler.
constexpr qint64 kMaximumReportBytes = 64 * 1024;

struct ReporterState {
    bool enabled = false;
    CrashReporter::OptOutStatus optOutStatus = CrashReporter::OptOutStatus::OptedIn;
    QString appId;
    QString username;
    QString reportPath;
    QUrl installedEndpoint;
    // Reports on their way to the endpoint, sent no second time meanwhile.
    QSet<QString> sending;
};

// A function-local static, made on first use and shared by every static member.
ReporterState& reporter() {
    static ReporterState state;
    return state;
}

// A name of its own for each run, so a run never overwrites a report that waits for upload.
QString newReportPath() {
    // For example, crash-<milliseconds since epoch>-<pid>.pb inside the report directory.
    return QDir(CrashReporter::reportDirectory())
        .filePath(QStringLiteral("crash-%1-%2%3")
                      .arg(QDateTime::currentMSecsSinceEpoch())
                      .arg(QCoreApplication::applicationPid())
                      .arg(kReportSuffix));
}

} // namespace

void CrashReporter::enableWithAppId(const QString& appId) {
    ReporterState& state = reporter();
    state.enabled = true;
    state.appId = appId;
    // The directory is made first, so the report path handed to the handler points into a folder
    // that exists.
    QDir().mkpath(reportDirectory());
    state.reportPath = newReportPath();
    CrashSignalHandler::install();
    updateHandler();
    // Queued rather than run now, so an opt-out status set right after enabling is already seen
    // when the reports go.
    foundation::MainQueue::async(&sendPendingReports);
}

bool CrashReporter::isEnabled() {
    return reporter().enabled;
}

QString CrashReporter::appId() {
    return reporter().appId;
}

CrashReporter::OptOutStatus CrashReporter::optOutStatus() {
    return reporter().optOutStatus;
}

void CrashReporter::setOptOutStatus(OptOutStatus status) {
    reporter().optOutStatus = status;
    updateHandler();
}

QString CrashReporter::username() {
    return reporter().username;
}

void CrashReporter::setUsername(const QString& username) {
    reporter().username = username;
    updateHandler();
}

void CrashReporter::updateHandler() {
    const ReporterState& state = reporter();
    // encodeName turns the path into the file system's local encoding, and the other fields go as
    // UTF-8.
    CrashSignalHandler::setFields({QFile::encodeName(state.reportPath), state.appId.toUtf8(),
                                   foundation::Bundle::shortVersion().toUtf8(), state.username.toUtf8()});
    // Armed only when enabled and opted in, so Unknown or OptedOut leaves crashes unrecorded.
    CrashSignalHandler::setArmed(state.enabled && state.optOutStatus == OptOutStatus::OptedIn);
}

QString CrashReporter::reportDirectory() {
    // cleanPath resolves the "..": a documents folder of /home/u/Documents gives
    // /home/u/CrashReports.
    return QDir::cleanPath(foundation::FileSystem::documentsDirectory() + QStringLiteral("/../CrashReports"));
}

QStringList CrashReporter::pendingReports() {
    const QDir directory(reportDirectory());
    QStringList paths;
    // QDir::Time lists newest first, and Reversed turns that around, so the oldest report goes
    // first.
    for (const QString& name :
         directory.entryList({QLatin1Char('*') + kReportSuffix}, QDir::Files, QDir::Time | QDir::Reversed))
        paths.append(directory.filePath(name));
    return paths;
}

bool CrashReporter::isSending() {
    return !reporter().sending.isEmpty();
}

QList<int> CrashReporter::handledSignals() {
    return CrashSignalHandler::handledSignals();
}

QUrl CrashReporter::endpoint() {
    const QUrl& installed = reporter().installedEndpoint;
    // An endpoint installed by setEndpoint wins over the bundle's CrashReportEndpoint entry.
    if (!installed.isEmpty())
        return installed;
    return QUrl(foundation::Bundle::infoDictionary().value(QStringLiteral("CrashReportEndpoint")).toString());
}

void CrashReporter::setEndpoint(const QUrl& endpoint) {
    reporter().installedEndpoint = endpoint;
}

// The user opted out: the reports left behind are thrown away unsent. While the answer is not known they
// wait for a start that knows it.
void CrashReporter::sendPendingReports() {
    const OptOutStatus status = reporter().optOutStatus;
    // Returning leaves every file in place for a later call that knows the answer.
    if (status == OptOutStatus::Unknown)
        return;
    for (const QString& path : pendingReports()) {
        if (status == OptOutStatus::OptedOut)
            QFile::remove(path);
        else
            send(path);
    }
}

void CrashReporter::send(const QString& reportPath) {
    const QUrl url = endpoint();
    // With no endpoint the report stays on disk, and a report already on its way is not posted
    // twice.
    if (url.isEmpty() || reporter().sending.contains(reportPath))
        return;
    const std::optional<QByteArray> report =
        foundation::StoredFile(reportPath, kMaximumReportBytes, QStringLiteral("Crash report")).read();
    // An unreadable, oversized or empty file is skipped and left where it is.
    if (!report || report->isEmpty())
        return;
    // Marked before the post starts, so a second sendPendingReports in the meantime skips it.
    reporter().sending.insert(reportPath);
    foundation::HttpTransfer* transfer =
        HttpPost::start(url, kContentType, *report, QCoreApplication::instance());
    // The transfer is the context, so the lambda dies with it. The path leaves the sending set
    // whatever the outcome, but the file goes only on success, so a failed report is tried again
    // by the next sendPendingReports.
    QObject::connect(transfer, &foundation::HttpTransfer::finished, transfer, [transfer, reportPath] {
        reporter().sending.remove(reportPath);
        if (transfer->succeeded())
            QFile::remove(reportPath);
    });
}

} // namespace kits
