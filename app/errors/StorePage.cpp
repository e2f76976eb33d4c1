/*
 * Hands the store address from the app's constants to the platform to open.
 */
#include "StorePage.h"

#include <QUrl>

#include "platform/ui/Application.h"

#include "client/config/Constants.h"

void StorePage::open() {
    ui::Application::shared().openURL(QUrl(Constants::appStoreUrl()));
}
