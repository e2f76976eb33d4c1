/*
 * Checks activation delivery two ways. First, an HttpActivationDelivery aimed at a local DevServer
 * must POST one JSON body per call, carrying the app id and the activate event. Second,
 * SocialNetworkKit::activateApp, with its delivery replaced through HookScope by a recording one,
 * must hand that delivery the bundle's app id.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "devserver/DevServer.h"
#include "platform/kits/HttpActivationDelivery.h"
#include "platform/kits/RecordingActivationDelivery.h"
#include "platform/kits/SocialNetworkKit.h"
#include "support/EventLoop.h"
#include "support/HookScope.h"

namespace {

TEST(HttpActivationDeliveryTest, EachActivationIsPostedWithTheAppsId) {
    devserver::DevServer server;
    ASSERT_TRUE(server.listen(0));
    const QString path = QStringLiteral("/graph/activities");
    // The endpoint is path without its leading slash, resolved against the server's base URL, so
    // the server records the requests under path itself, which requestCount is then asked about.
    kits::HttpActivationDelivery delivery(server.baseUrl().resolved(QUrl(path.mid(1))));

    delivery.deliverActivation(QStringLiteral("575775577557755"));
    delivery.deliverActivation(QStringLiteral("575775577557755"));
    // Two calls with the same id must give two requests, not one merged request; only the first
    // body's fields are checked after that.
    ASSERT_TRUE(processEventsUntil([&] { return server.requestCount(path) == 2; }));

    const QJsonObject activation = QJsonDocument::fromJson(server.requests().first().body).object();
    EXPECT_EQ(activation.value(QLatin1String("appId")).toString(), QStringLiteral("575775577557755"));
    EXPECT_EQ(activation.value(QLatin1String("event")).toString(),
              kits::HttpActivationDelivery::kActivateEvent);
}

TEST(SocialNetworkKitTest, AnActivationCarriesTheBundlesAppId) {
    kits::RecordingActivationDelivery delivery;
    // HookScope hands &delivery to SocialNetworkKit::setDelivery, so activateApp is seen by the
    // recorder and needs no server.
    const HookScope<&kits::SocialNetworkKit::setDelivery> deliveryScope(&delivery);

    kits::SocialNetworkKit::activateApp();

    EXPECT_EQ(delivery.activations, QStringList{QStringLiteral("575775577557755")});
}

} // namespace
