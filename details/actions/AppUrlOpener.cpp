/*
 * Opens a text as a URL through the shared application, skipping empty or invalid text.
 */
#include "AppUrlOpener.h"

#include <QUrl>

#include "lib/QVString.h"
#include "platform/ui/Application.h"

void AppUrlOpener::openUrl(const QString& text) {
    if (QVString::isNilOrEmpty(text))
        return;
    const QUrl url(text);
    if (url.isValid())
        ui::Application::shared().openURL(url);
}
