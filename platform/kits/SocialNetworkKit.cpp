#include "SocialNetworkKit.h"

#include <QCoreApplication>

#include "platform/foundation/Bundle.h"
#include "platform/kits/HttpPost.h"

namespace kits {

namespace {

QUrl installedEndpoint;

QString infoValue(const QString& key) {
    return foundation::Bundle::infoDictionary().value(key).toString();
}

} // namespace

void SocialNetworkKit::activateApp() {
    const QUrl url = endpoint();
    if (url.isEmpty())
        return;
    HttpPost::startJson(url, {{QStringLiteral("appId"), appId()}, {QStringLiteral("event"), kActivateEvent}},
                        QCoreApplication::instance());
}

QUrl SocialNetworkKit::endpoint() {
    return installedEndpoint.isEmpty() ? QUrl(infoValue(QStringLiteral("SocialNetworkEndpoint")))
                                       : installedEndpoint;
}

void SocialNetworkKit::setEndpoint(const QUrl& endpoint) {
    installedEndpoint = endpoint;
}

QString SocialNetworkKit::appId() {
    return infoValue(QStringLiteral("SocialNetworkAppID"));
}

} // namespace kits
