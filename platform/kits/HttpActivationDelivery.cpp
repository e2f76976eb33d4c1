/*
 * Sends the activation event for an application id as a one-shot JSON POST through HttpPost, with
 * this object as the transfer's context so open posts end with it; an empty endpoint returns
 * before any request is made.
 */
#include "HttpActivationDelivery.h"

#include "platform/foundation/Bundle.h"
#include "platform/kits/HttpPost.h"

namespace kits {

HttpActivationDelivery::HttpActivationDelivery(QUrl endpoint, QObject* parent)
    : QObject(parent)
    , m_endpoint(std::move(endpoint)) {}

QUrl HttpActivationDelivery::bundleEndpoint() {
    return QUrl(
        foundation::Bundle::infoDictionary().value(QStringLiteral("SocialNetworkEndpoint")).toString());
}

void HttpActivationDelivery::deliverActivation(const QString& appId) {
    if (m_endpoint.isEmpty())
        return;
    HttpPost::startJson(m_endpoint,
                        {{QStringLiteral("appId"), appId}, {QStringLiteral("event"), kActivateEvent}}, this);
}

} // namespace kits
