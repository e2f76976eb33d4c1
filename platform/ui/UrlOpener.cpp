/*
 * Hands addresses to the desktop through xdg-open. Each hand-off gets its own QProcess, parented
 * to the opener, and that process's signals report any failure and then delete it. openURL checks
 * that the URL is valid and that its scheme has a registered handler; openURLText checks only the
 * handler for the text's scheme. The recording double stores whatever it is given and answers from
 * its set of schemes.
 */
#include "UrlOpener.h"

#include <algorithm>

#include <unistd.h>

#include <QProcess>

#include "HandOffRefusedAlert.h"
#include "XdgSchemeHandlers.h"
#include "platform/foundation/Log.h"

namespace ui {
namespace {

// xdg-open's status when the application it handed the address to ended with a failure. Its other
// failures (a bad call, no application or tool found) come before it hands the address over.
constexpr int kApplicationFailed = 4;

} // namespace

QString UrlOpener::schemeOf(const QString& text) {
    // colon > 0 means text with no colon, or with one at the very start, gives an empty scheme.
    // "Tel:123" gives "tel", and ":x" gives an empty string.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return colon > 0 ? text.left(colon).toLower() : QString();
}

bool DesktopUrlOpener::openURL(const QUrl& url) {
    if (!url.isValid())
        return false;
    if (!canOpenURL(url)) {
        foundation::Log::debug(
            QStringLiteral(
                "No application on this desktop is registered for %1: addresses, so %2 is not opened")
                .arg(url.scheme(), foundation::Log::urlForLog(url)));
        return false;
    }
    // The fully encoded form makes the address a single percent-encoded argument.
    startXdgOpen(url.toString(QUrl::FullyEncoded), url.scheme());
    return true;
}

bool DesktopUrlOpener::openURLText(const QString& text) {
    const QString scheme = schemeOf(text);
    if (!XdgSchemeHandlers::hasHandler(scheme))
        return false;
    startXdgOpen(text, scheme);
    return true;
}

void DesktopUrlOpener::startXdgOpen(const QString& text, const QString& scheme) {
    // Parenting the process to the opener lets isHandingOver find it. The process deletes itself
    // once it has failed to start or has finished.
    auto* xdgOpen = new QProcess(this);
    xdgOpen->setProgram(QStringLiteral("xdg-open"));
    xdgOpen->setArguments({text});
    xdgOpen->setStandardInputFile(QProcess::nullDevice());
    xdgOpen->setStandardOutputFile(QProcess::nullDevice());
    xdgOpen->setStandardErrorFile(QProcess::nullDevice());
    // Out of the app's session, so that a signal to the app's terminal does not reach the browser.
    xdgOpen->setChildProcessModifier([] { ::setsid(); });
    // The process itself is the connection's context, so the connection goes away when the process
    // is deleted. When it fails to start, no finished() follows, so it is deleted here.
    connect(xdgOpen, &QProcess::errorOccurred, xdgOpen, [xdgOpen, scheme](QProcess::ProcessError error) {
        // Any other error ends in finished().
        if (error != QProcess::FailedToStart)
            return;
        didNotOpen(scheme, QStringLiteral("xdg-open did not start"));
        xdgOpen->deleteLater();
    });
    connect(xdgOpen, &QProcess::finished, xdgOpen,
            [xdgOpen, scheme](int exitCode, QProcess::ExitStatus exitStatus) {
                // A crash or any nonzero status other than kApplicationFailed is a hand-off that
                // never happened, and the user is told. Status 0 needs nothing.
                if (exitStatus != QProcess::NormalExit)
                    didNotOpen(scheme, QStringLiteral("xdg-open crashed"));
                else if (exitCode == kApplicationFailed)
                    foundation::Log::debug(
                        QStringLiteral("The application that took a %1: address ended with a failure")
                            .arg(scheme));
                else if (exitCode != 0)
                    didNotOpen(scheme, QStringLiteral("xdg-open ended with status %1").arg(exitCode));
                xdgOpen->deleteLater();
            });
    xdgOpen->start();
}

bool DesktopUrlOpener::isHandingOver() const {
    // A process that has ended but still awaits deleteLater remains a child, which is why each
    // one's state is checked rather than merely counted.
    const QList<QProcess*> started = findChildren<QProcess*>(Qt::FindDirectChildrenOnly);
    return std::any_of(started.cbegin(), started.cend(),
                       [](const QProcess* xdgOpen) { return xdgOpen->state() != QProcess::NotRunning; });
}

void DesktopUrlOpener::didNotOpen(const QString& scheme, const QString& why) {
    foundation::Log::debug(QStringLiteral("The desktop did not open a %1: address: %2").arg(scheme, why));
    HandOffRefusedAlert::show(scheme);
}

bool DesktopUrlOpener::canOpenURL(const QUrl& url) const {
    // An invalid URL is refused before its scheme is looked up.
    return url.isValid() && XdgSchemeHandlers::hasHandler(url.scheme());
}

// Every URL is recorded, including ones whose scheme it cannot open; only the answer depends on
// the scheme set.
bool RecordingUrlOpener::openURL(const QUrl& url) {
    m_opened.append(url);
    return canOpenURL(url);
}

bool RecordingUrlOpener::openURLText(const QString& text) {
    m_openedTexts.append(text);
    // schemeOf lowercases, so "HTTP:x" matches a set holding "http".
    return m_schemes.contains(schemeOf(text));
}

} // namespace ui
