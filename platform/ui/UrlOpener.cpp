#include "UrlOpener.h"

#include <QDesktopServices>

#include "XdgSchemeHandlers.h"

namespace ui {

bool DesktopUrlOpener::openURL(const QUrl& url) {
    return canOpenURL(url) && QDesktopServices::openUrl(url);
}

bool DesktopUrlOpener::canOpenURL(const QUrl& url) const {
    // The desktop opens web pages and mail itself; other schemes need a registered application.
    static const QSet<QString> schemes{QStringLiteral("http"), QStringLiteral("https"),
                                       QStringLiteral("mailto")};
    return url.isValid() && (schemes.contains(url.scheme()) || XdgSchemeHandlers::hasHandler(url.scheme()));
}

bool RecordingUrlOpener::openURL(const QUrl& url) {
    m_opened.append(url);
    return canOpenURL(url);
}

} // namespace ui
