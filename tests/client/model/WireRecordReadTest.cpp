/*
 * Checks how readRecord turns JSON text into wire records: list fields, scalar fields, nested
 * records and the keys each field is read under. A parameterised suite passes each ListCase to a
 * reader that parses the text as one record type and reports how many elements one list field
 * holds, so an unset list (nullopt) stays distinct from an empty one. The remaining tests read
 * whole replies and check several things: that the common response fields and a type's own fields
 * are both read, that missing or wrong-typed values fall back to a default or to absent, and which
 * JSON key each field is read under.
 */
#include <gtest/gtest.h>

#include "WireJson.h"
#include "client/wire/TAddressLookupResult.h"
#include "client/wire/TDetailsResult.h"
#include "client/wire/TSearchResultList.h"
#include "client/wire/TTelemarketingResponse.h"

namespace {

// How many elements a list field read from the object holds; nothing when the field is unset.
using ListSize = std::optional<qsizetype> (*)(const QByteArray& json);

// Gives nullopt for an unset list and the element count for a set one, so a case can expect 0 for
// an empty list and nullopt for an absent one. ASSERT_EQ also compares its result directly with
// plain counts.
template <typename List> std::optional<qsizetype> sizeOf(const std::optional<List>& list) {
    return list ? std::optional<qsizetype>(list->size()) : std::nullopt;
}

// Each reader parses the whole text as one record type and looks at one list field only. The three
// readers cover a list of records, a list of texts and a list of untyped values, which filter
// their elements differently.
const ListSize kAddressHits = [](const QByteArray& json) {
    return sizeOf(readRecord<TSearchResultList>(json).addressHits);
};
const ListSize kNumbers = [](const QByteArray& json) {
    return sizeOf(readRecord<TTelemarketingResponse>(json).numbers);
};
const ListSize kQueryParameters = [](const QByteArray& json) {
    return sizeOf(readRecord<TLink>(json).queryParameters);
};

// field is only printed in failure messages. size is the expected element count, or nullopt where
// the field must read as unset.
struct ListCase {
    const char* field;
    ListSize read;
    const char* json;
    std::optional<qsizetype> size;
};

class WireListTest : public testing::TestWithParam<ListCase> {};

} // namespace

// The suite has no name generator, so the failure message prints the field and the input text to
// tell the instances apart.
TEST_P(WireListTest, KeepsAbsentEmptyAndFilledApart) {
    const ListCase& c = GetParam();
    EXPECT_EQ(c.read(c.json), c.size) << c.field << " " << c.json;
}

// Across the cases, a missing, null or non-array field reads as unset, and any array reads as set
// even when no element survives. For example, [null, 1, "x", [], {}] keeps only the one object and
// gives 1, ["22 33 44 55", 7, null, "99"] keeps the two strings and gives 2, and the untyped list
// keeps all three of its elements, null included.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WireListTest,
    testing::Values(
        // Records: elements that are not objects are skipped.
        ListCase{"addressHits", kAddressHits, R"({})", std::nullopt},
        ListCase{"addressHits", kAddressHits, R"({"addressHits": null})", std::nullopt},
        ListCase{"addressHits", kAddressHits, R"({"addressHits": []})", 0},
        ListCase{"addressHits", kAddressHits, R"({"addressHits": [{}, {}]})", 2},
        ListCase{"addressHits", kAddressHits, R"({"addressHits": [null, 1, "x", [], {}]})", 1},
        ListCase{"addressHits", kAddressHits, R"({"addressHits": "x"})", std::nullopt},
        ListCase{"addressHits", kAddressHits, R"({"addressHits": {}})", std::nullopt},
        // Texts: elements that are not texts are skipped.
        ListCase{"numbers", kNumbers, R"({})", std::nullopt},
        ListCase{"numbers", kNumbers, R"({"numbers": []})", 0},
        ListCase{"numbers", kNumbers, R"({"numbers": ["22 33 44 55", 7, null, "99"]})", 2},
        ListCase{"numbers", kNumbers, R"({"numbers": "22334455"})", std::nullopt},
        // Values: kept as they stand.
        ListCase{"queryParameters", kQueryParameters, R"({"queryParameters": null})", std::nullopt},
        ListCase{"queryParameters", kQueryParameters, R"({"queryParameters": []})", 0},
        ListCase{"queryParameters", kQueryParameters, R"({"queryParameters": [{"q": "a"}, 1, null]})", 3},
        ListCase{"queryParameters", kQueryParameters, R"({"queryParameters": 7})", std::nullopt}));

// The one reply sets both the common response fields (result code, error texts, links) and the
// search list's own fields, so both levels are checked in one read. companyHits is absent from the
// text and must stay unset. The second person group's hits array is empty and reads as a set list
// of size 0.
TEST(WireRecordReadTest, SearchReplyReadsBaseFieldsThenItsOwn) {
    const auto list = readRecord<TSearchResultList>(R"({
        "resultCode": "SUCCESS", "errorCode": "x", "errorMessage": "y",
        "_links": [{"rel": "person-next", "href": "kvserver/api/v1/search/freetext?q=a&page=2"}],
        "suggestedType": "PROXIMITY",
        "personHits": [{"name": "Hansen", "hits": [{"resultId": "p1"}]}, {"name": "Other", "hits": []}],
        "stunts": {"tabletUrl": "http://t", "touchUrl": "http://p"}})");
    EXPECT_EQ(list.resultCode, QVTResultCodeSuccess);
    EXPECT_EQ(list.errorCode, QStringLiteral("x"));
    EXPECT_EQ(list.errorMessage, QStringLiteral("y"));
    ASSERT_EQ(sizeOf(list._links), 1);
    EXPECT_EQ(list._links->at(0).href, QStringLiteral("kvserver/api/v1/search/freetext?q=a&page=2"));
    EXPECT_EQ(list.suggestedType, TResultTypeProximity);
    ASSERT_EQ(sizeOf(list.personHits), 2);
    EXPECT_EQ(list.personHits->at(0).hits->at(0).resultId, QStringLiteral("p1"));
    EXPECT_EQ(list.personHits->at(1).name, QStringLiteral("Other"));
    EXPECT_EQ(sizeOf(list.personHits->at(1).hits), 0);
    EXPECT_EQ(list.companyHits, std::nullopt);
    EXPECT_EQ(list.stunts->touchUrl, QStringLiteral("http://p"));
}

// When the key is missing, an enum falls back to its not-recognised value, a bool to false and a
// text to a null string. year falls back to 0, while figure is optional and stays nullopt.
TEST(WireRecordReadTest, ScalarKindsReadTheirValueOrTheirDefault) {
    const auto point = readRecord<TContactPoint>(R"({"type": "TEXT", "mainInfo": true, "value": "x"})");
    EXPECT_EQ(point.type, TContactPointTypeText);
    EXPECT_TRUE(point.mainInfo);
    const auto bare = readRecord<TContactPoint>("{}");
    EXPECT_EQ(bare.type, TContactPointTypeNotRecognised);
    EXPECT_FALSE(bare.mainInfo);
    EXPECT_TRUE(bare.value.isNull());

    const auto yearOnly = readRecord<TFinancialYearlyFigure>(R"({"year": 2012})");
    EXPECT_EQ(yearOnly.year, 2012);
    EXPECT_EQ(yearOnly.figure, std::nullopt);
    const auto figureOnly = readRecord<TFinancialYearlyFigure>(R"({"figure": 1.5})");
    EXPECT_EQ(figureOnly.year, 0);
    EXPECT_EQ(figureOnly.figure, 1.5);
    // 4294967297 is 2^32 + 1. year ends up as 1, matching its low 32 bits, while timestamp keeps
    // the full value, so the two fields are read at different widths.
    EXPECT_EQ(readRecord<TFinancialYearlyFigure>(R"({"year": 4294967297})").year, 1);
    EXPECT_EQ(readRecord<TTelemarketingResponse>(R"({"timestamp": 4294967297})").timestamp, 4294967297);
    // A JSON integer is accepted for the floating share field and reads as 12.0.
    EXPECT_EQ(readRecord<TShareHolder>(R"({"share": 12})").share, 12.0);
}

// A value of the wrong JSON type reads the same as a missing key. The number 16 for an enum gives
// not recognised, [true] for a bool gives false, and a text, array or object where another kind of
// value is expected gives a null string or nullopt.
TEST(WireRecordReadTest, WrongTypedFieldsReadAsAbsent) {
    const auto point =
        readRecord<TContactPoint>(R"({"type": 16, "mainInfo": [true], "value": 5, "label": {}})");
    EXPECT_EQ(point.type, TContactPointTypeNotRecognised);
    EXPECT_FALSE(point.mainInfo);
    EXPECT_TRUE(point.value.isNull());
    EXPECT_TRUE(point.label.isNull());

    const auto figure = readRecord<TFinancialYearlyFigure>(R"({"year": {"y": 1}, "figure": [2]})");
    EXPECT_EQ(figure.year, 0);
    EXPECT_EQ(figure.figure, std::nullopt);

    const auto details = readRecord<TDetailsResult>(
        R"({"resultCode": ["SUCCESS"], "contact": "p1", "juridical": [], "roles": {"id": "1"}, "_links": "x"})");
    EXPECT_EQ(details.resultCode, QVTResultCodeNotRecognised);
    EXPECT_EQ(details.contact, std::nullopt);
    EXPECT_EQ(details.juridical, std::nullopt);
    EXPECT_EQ(details.roles, std::nullopt);
    EXPECT_EQ(details._links, std::nullopt);
}

// An empty object still yields a nested record with default members, so lat and lon are 0. Only
// null or a missing key leaves the record unset. The address case shows the same rule inside list
// elements, and the empty juridical object shows that every optional member inside it stays unset.
TEST(WireRecordReadTest, NestedRecordsAreAbsentOnlyWhenMissingOrNull) {
    EXPECT_EQ(readRecord<THit>(R"({"coordinate": null})").coordinate, std::nullopt);
    const auto zero = readRecord<THit>(R"({"coordinate": {}})").coordinate;
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->lat, 0);
    EXPECT_EQ(zero->lon, 0);
    EXPECT_EQ(readRecord<TAddressLookupResult>(R"({"addresses": [{"value": "Storgata 1"}]})")
                  .addresses->at(0)
                  .coordinate,
              std::nullopt);

    EXPECT_EQ(readRecord<TDetailsResult>("{}").juridical, std::nullopt);
    const auto juridical = readRecord<TDetailsResult>(R"({"juridical": {}})").juridical;
    ASSERT_TRUE(juridical);
    EXPECT_EQ(juridical->properties, std::nullopt);
    EXPECT_EQ(juridical->shareHolders, std::nullopt);
    EXPECT_EQ(juridical->procuration, std::nullopt);
    EXPECT_EQ(juridical->signature, std::nullopt);
}

// Keys are matched exactly as the code spells them: "thumnailUri" fills the field, while
// "thumbnailUri" leaves it null. entityId and entityDescription are read from the keys id and
// description, in both TRole and TCreditRating.
TEST(WireRecordReadTest, KeysAreTheServicesOwn) {
    EXPECT_EQ(readRecord<TVideo>(R"({"thumnailUri": "t.jpg"})").thumnailUri, QStringLiteral("t.jpg"));
    EXPECT_TRUE(readRecord<TVideo>(R"({"thumbnailUri": "t.jpg"})").thumnailUri.isNull());

    const auto role = readRecord<TRole>(R"({"id": "0042", "description": "Styreleder", "resultId": "r1"})");
    EXPECT_EQ(role.entityId, QStringLiteral("0042"));
    EXPECT_EQ(role.entityDescription, QStringLiteral("Styreleder"));
    EXPECT_EQ(readRecord<TCreditRating>(R"({"description": "Very good"})").entityDescription,
              QStringLiteral("Very good"));
}
