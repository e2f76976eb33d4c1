/*
 * Checks ReverseGeocodeResult. It builds a name and distance from a reply holding a nearest
 * address and/or a nearest place, or gives no result. It also recapitalises upper-case text and
 * formats its description. The helpers build reply maps under the class's own keys, so each case
 * states only which parts are present, null or missing.
 */
#include <gtest/gtest.h>

#include "maps/ReverseGeocodeResult.h"

namespace {

// Zip and municipality are fixed, so every expected address name ends in ", 1234 Town".
QVariantMap address(const QString& house, const QString& road, double distance) {
    return {{"House", house},
            {"RoadName", road},
            {"Zip", "1234"},
            {"MunicipalityName", "TOWN"},
            {"Distance", distance}};
}

QVariantMap place(const QString& name, double distance) {
    return {{"Name", name}, {"Distance", distance}};
}

// An invalid QVariant leaves the key out, which is distinct from a key holding a JSON null.
QVariantMap reply(const QVariant& nearestAddress, const QVariant& nearestPlace) {
    QVariantMap result;
    if (nearestAddress.isValid()) {
        result.insert(ReverseGeocodeResult::kNearestAddressKey, nearestAddress);
    }
    if (nearestPlace.isValid()) {
        result.insert(ReverseGeocodeResult::kNearestPlaceNameKey, nearestPlace);
    }
    return {{ReverseGeocodeResult::kResultKey, result}};
}

// A QVariant holding nullptr, standing for a JSON null in a parsed reply.
const QVariant kJsonNull = QVariant::fromValue(nullptr);

struct ReplyCase {
    const char* what;
    QVariant nearestAddress;
    QVariant nearestPlace;
    QString expectedName; // empty: no result
    // Not read when no result is expected.
    double expectedDistance;
};

class ReverseGeocodeReplyTest : public testing::TestWithParam<ReplyCase> {};

TEST_P(ReverseGeocodeReplyTest, PicksTheNearerNameAndItsDistance) {
    const ReplyCase& c = GetParam();
    const auto result = ReverseGeocodeResult::resultFromDictionary(reply(c.nearestAddress, c.nearestPlace));
    // An empty expected name means the reply must give no result.
    if (c.expectedName.isEmpty()) {
        EXPECT_FALSE(result.has_value()) << c.what;
        return;
    }
    ASSERT_TRUE(result.has_value()) << c.what;
    EXPECT_EQ(result->name(), c.expectedName) << c.what;
    EXPECT_DOUBLE_EQ(result->distance(), c.expectedDistance) << c.what;
}

// At equal distance (40 and 40) the address wins, and the place wins only when strictly nearer
// (39.5). An empty house falls back to the road name. Two nulls or two missing parts give no
// result.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReverseGeocodeReplyTest,
    testing::Values(
        ReplyCase{"equally far: the address", address("STORGATA 5B", "STORGATA", 40), place("TORVET", 40),
                  "Storgata 5B, 1234 Town", 40},
        ReplyCase{"place strictly nearer", address("STORGATA 5B", "STORGATA", 40), place("TORVET", 39.5),
                  "Torvet", 39.5},
        ReplyCase{"address nearer", address("STORGATA 5B", "STORGATA", 10), place("TORVET", 90),
                  "Storgata 5B, 1234 Town", 10},
        ReplyCase{"empty house: the road name", address("", "MAIN ROAD", 12), {}, "Main Road, 1234 Town", 12},
        ReplyCase{"null address, place present", kJsonNull, place("NORTH-END", 7), "North-end", 7},
        ReplyCase{"both null", kJsonNull, kJsonNull, {}, 0}, ReplyCase{"neither present", {}, {}, {}, 0}));

// Both a missing result object and a null one give no result.
TEST(ReverseGeocodeResultTest, AReplyWithoutAResultObjectGivesNoResult) {
    EXPECT_FALSE(ReverseGeocodeResult::resultFromDictionary({}).has_value());
    EXPECT_FALSE(ReverseGeocodeResult::resultFromDictionary({{ReverseGeocodeResult::kResultKey, kJsonNull}})
                     .has_value());
}

// A letter after a blank or a digit is raised and others lowered, so "5b" becomes "5B", while
// after a hyphen or an apostrophe it stays lower ("North-end").
TEST(ReverseGeocodeResultTest, CapitalisesWordsAfterBlanksAndDigits) {
    const std::pair<QString, QString> cases[] = {
        {"MAIN ROAD 5B, 1234 TOWN", "Main Road 5B, 1234 Town"},
        {"NORTH-END", "North-end"},
        {"o'NEILLS VEI", "O'neills Vei"},
        {"ÆRØ 12a", "Ærø 12A"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ReverseGeocodeResult::fixCapitalizationFor(text), expected) << text.toStdString();
    }
}

TEST(ReverseGeocodeResultTest, DescribesItselfWithNameAndDistance) {
    // The distance is rounded to one decimal: 12.26 shows as 12.3.
    EXPECT_EQ(ReverseGeocodeResult(QStringLiteral("Torvet"), 12.26).description(), "Torvet (12.3)m");
}

} // namespace
