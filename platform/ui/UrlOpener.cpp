#include "UrlOpener.h"

#include <QDesktopServices>
#include <QProcess>

#include "XdgSchemeHandlers.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/QtMessageUrlFilter.h"

namespace ui {

QString UrlOpener::schemeOf(const QString& text) {
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return colon > 0 ? text.left(colon).toLower() : QString();
}

bool DesktopUrlOpener::openURL(const QUrl& url) {
    if (!url.isValid())
        return false;
    if (!canOpenURL(url)) {
        if (!kWebAndMailSchemes.contains(url.scheme()))
            return false;
        foundation::Log::debug(
            QStringLiteral(
                "No application on this desktop is registered for %1: addresses, so %2 may not open")
                .arg(url.scheme(), foundation::Log::urlForLog(url)));
    }
    const foundation::QtMessageUrlFilter qtMessages(url);
    if (QDesktopServices::openUrl(url))
        return true;
    foundation::Log::debug(
        QStringLiteral("The desktop did not open %1").arg(foundation::Log::urlForLog(url)));
    return false;
}

bool DesktopUrlOpener::openURLText(const QString& text) {
    const QString scheme = schemeOf(text);
    if (!XdgSchemeHandlers::hasHandler(scheme))
        return false;
    QProcess xdgOpen;
    xdgOpen.setProgram(QStringLiteral("xdg-open"));
    xdgOpen.setArguments({text});
    xdgOpen.setStandardOutputFile(QProcess::nullDevice());
    xdgOpen.setStandardErrorFile(QProcess::nullDevice());
    if (xdgOpen.startDetached())
        return true;
    foundation::Log::debug(
        QStringLiteral("The desktop did not open a %1: address: xdg-open did not start").arg(scheme));
    return false;
}

bool DesktopUrlOpener::canOpenURL(const QUrl& url) const {
    return url.isValid() && XdgSchemeHandlers::hasHandler(url.scheme());
}

bool RecordingUrlOpener::openURL(const QUrl& url) {
    m_opened.append(url);
    return canOpenURL(url);
}

bool RecordingUrlOpener::openURLText(const QString& text) {
    m_openedTexts.append(text);
    return m_schemes.contains(schemeOf(text));
}

} // namespace ui
