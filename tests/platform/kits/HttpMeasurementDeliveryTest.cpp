/*
 * Sends one report through HttpMeasurementDelivery::deliver and checks that it arrives as a POST
 * to the endpoint's path, with a JSON body of site, application and a values map.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "devserver/DevServer.h"
#include "platform/kits/HttpMeasurementDelivery.h"
#include "support/EventLoop.h"

namespace {

TEST(HttpMeasurementDeliveryTest, PostsEachReportAsJsonToTheEndpoint) {
    devserver::DevServer server;
    ASSERT_TRUE(server.listen(0));
    kits::HttpMeasurementDelivery delivery(QUrl(server.baseUrl().toString() + QStringLiteral("measurement")));

    // The value holds non-ASCII letters and a slash, so the comparison below shows it survives
    // JSON encoding unchanged.
    delivery.deliver(QStringLiteral("5775"), QStringLiteral("5775/5775/mobile/ios"),
                     {{QStringLiteral("cp"), QStringLiteral("søk/æøå")}});

    ASSERT_TRUE(processEventsUntil([&] { return !server.requests().isEmpty(); }));
    const devserver::RecordedRequest received = server.requests().first();
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.path, QStringLiteral("/measurement"));
    // Comparing as QVariant maps checks every key and value, whatever order the keys have in the
    // JSON text.
    EXPECT_EQ(QJsonDocument::fromJson(received.body).toVariant(),
              QVariant(QVariantMap{{QStringLiteral("site"), QStringLiteral("5775")},
                                   {QStringLiteral("application"), QStringLiteral("5775/5775/mobile/ios")},
                                   {QStringLiteral("values"),
                                    QVariantMap{{QStringLiteral("cp"), QStringLiteral("søk/æøå")}}}}));
}

} // namespace
