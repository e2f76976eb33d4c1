#pragma once

// The social network's kit: told each time the application becomes active, it reports the
// activation ({"appId", "event": "activate"}) to the network's activation endpoint, so the network
// can count the app's active users. Fire-and-forget: a failed report is dropped. GUI thread only.

#include <QString>
#include <QUrl>

namespace kits {

class SocialNetworkKit {
public:
    static inline const QString kActivateEvent = QStringLiteral("activate");

    static void activateApp();

    // The bundle's "SocialNetworkEndpoint" unless a test set another; an empty URL restores it.
    static QUrl endpoint();
    static void setEndpoint(const QUrl& endpoint);
    // The bundle's "SocialNetworkAppID".
    static QString appId();
};

} // namespace kits
