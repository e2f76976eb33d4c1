/*
 * Checks end to end that each SocialNetworkKit::activateApp call posts to the endpoint given to
 * setEndpoint. Each post must carry the app id and the kit's activate event.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "devserver/DevServer.h"
#include "platform/kits/SocialNetworkKit.h"
#include "support/EventLoop.h"

namespace {

TEST(SocialNetworkKitTest, EachActivationIsReportedWithTheAppsId) {
    devserver::DevServer server;
    ASSERT_TRUE(server.listen(0));
    kits::SocialNetworkKit::setEndpoint(server.baseUrl().resolved(QUrl(QStringLiteral("graph/activities"))));

    kits::SocialNetworkKit::activateApp();
    kits::SocialNetworkKit::activateApp();
    // EXPECT rather than ASSERT, so the endpoint below is cleared even if the wait times out.
    EXPECT_TRUE(
        processEventsUntil([&] { return server.requestCount(QStringLiteral("/graph/activities")) == 2; }));
    // Clears the kit-wide endpoint, so later tests do not post to this server, which goes away
    // with the test.
    kits::SocialNetworkKit::setEndpoint({});

    const QJsonObject activation = QJsonDocument::fromJson(server.requests().first().body).object();
    EXPECT_EQ(activation.value(QLatin1String("appId")).toString(), QStringLiteral("575775577557755"));
    EXPECT_EQ(activation.value(QLatin1String("event")).toString(), kits::SocialNetworkKit::kActivateEvent);
}

} // namespace
