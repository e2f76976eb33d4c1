/*
 * Checks two lookups on the development server. The graph path maps a known page name to its
 * numeric id, and it answers an unknown one with 404 and an error field. Reverse geocoding names a
 * place only near a sample place, but still gives an address far from one.
 */
#include "DevServerTestSupport.h"

#include <QJsonValue>

namespace {

TEST_F(DevServerTest, TheGraphGivesTheIdOfASampleCompanysPage) {
    const Exchange known = get(QStringLiteral("graph/bar-makeskjaer"));
    EXPECT_EQ(known.status, 200);
    EXPECT_EQ(known.json().value("id").toString(), QStringLiteral("100054"));

    const Exchange unknown = get(QStringLiteral("graph/no-such-page"));
    EXPECT_EQ(unknown.status, 404);
    EXPECT_FALSE(unknown.json().contains("id"));
    EXPECT_TRUE(unknown.json().contains("error"));
}

TEST_F(DevServerTest, ReverseGeocodingNamesAPlaceOnlyWhereOneIsNear) {
    // The first sample place lies at 59.934224, 10.818405 in Oslo.
    const QJsonObject near = get(QStringLiteral("maps/reversegeocode?position=59.9343,10.8185"))
                                 .json()
                                 .value("ReverseGeocodeResult")
                                 .toObject();
    const QJsonObject place = near.value("NearestPlaceName").toObject();
    EXPECT_EQ(place.value("Name").toString(), QStringLiteral("OSLO"));
    // The asked point is about 10 m from the sample place: roughly 8 m north and 5 m east at this
    // latitude.
    EXPECT_LT(place.value("Distance").toDouble(), 20);
    EXPECT_TRUE(near.value("NearestAddress").isObject());

    const QJsonObject far = get(QStringLiteral("maps/reversegeocode?position=62.0,8.0"))
                                .json()
                                .value("ReverseGeocodeResult")
                                .toObject();
    EXPECT_TRUE(far.value("NearestPlaceName").isNull());
    EXPECT_TRUE(far.value("NearestAddress").isObject());
}

} // namespace
