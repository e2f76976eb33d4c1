#pragma once

// Posts each activation as a JSON object {"appId", "event": "activate"} to the social network's
// activation endpoint. Fire-and-forget: a failed post is dropped. Posts keep to the transfer limits
// (see foundation::HttpTransfer). GUI thread only.

#include <QObject>
#include <QUrl>

#include "platform/kits/ActivationDelivery.h"

namespace kits {

class HttpActivationDelivery final : public QObject, public ActivationDelivery {
    Q_OBJECT

public:
    static inline const QString kActivateEvent = QStringLiteral("activate");

    // An empty endpoint sends nothing.
    explicit HttpActivationDelivery(QUrl endpoint, QObject* parent = nullptr);
    // The endpoint named by the bundle's "SocialNetworkEndpoint" entry.
    static QUrl bundleEndpoint();

    void deliverActivation(const QString& appId) override;

private:
    QUrl m_endpoint;
};

} // namespace kits
