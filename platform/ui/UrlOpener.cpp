#include "UrlOpener.h"

#include <QDesktopServices>

#include "XdgSchemeHandlers.h"
#include "platform/foundation/Log.h"

namespace ui {

bool DesktopUrlOpener::openURL(const QUrl& url) {
    if (!canOpenURL(url))
        return false;
    if (!XdgSchemeHandlers::hasHandler(url.scheme()))
        foundation::Log::debug(
            QStringLiteral(
                "No application on this desktop is registered for %1: addresses, so %2 may not open")
                .arg(url.scheme(), foundation::Log::urlForLog(url)));
    if (QDesktopServices::openUrl(url))
        return true;
    foundation::Log::debug(
        QStringLiteral("The desktop did not open %1").arg(foundation::Log::urlForLog(url)));
    return false;
}

bool DesktopUrlOpener::canOpenURL(const QUrl& url) const {
    return url.isValid() &&
           (kWebAndMailSchemes.contains(url.scheme()) || XdgSchemeHandlers::hasHandler(url.scheme()));
}

bool RecordingUrlOpener::openURL(const QUrl& url) {
    m_opened.append(url);
    return canOpenURL(url);
}

} // namespace ui
