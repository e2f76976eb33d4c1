/*
 * Tests QVMarshaling on QVTBaseResponse: reading result-code texts, writing a record to a
 * QVariantMap and back, refusing input that holds no object, and reading and writing lists of
 * records. Unset fields are left out on writing, and lists keep absent, empty and filled apart.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "lib/QVMarshaling.h"
#include "lib/QVTBaseResponse.h"

namespace {

// fromJson returns a null document for text it cannot parse, which unmarshal then refuses.
QJsonDocument json(const char* text) {
    return QJsonDocument::fromJson(text);
}

struct ResultCodeCase {
    const char* body;
    QVTResultCode code;
};

class QVTBaseResponseReadTest : public testing::TestWithParam<ResultCodeCase> {};

} // namespace

TEST_P(QVTBaseResponseReadTest, MatchesResultCodeTextsExactly) {
    const auto response = QVMarshaling::unmarshal<QVTBaseResponse>(json(GetParam().body));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->resultCode, GetParam().code);
}

// Only the exact upper-case texts map to codes. Other case, null, a number or a missing key still
// yield a record, with QVTResultCodeNotRecognised.
INSTANTIATE_TEST_SUITE_P(
    Texts, QVTBaseResponseReadTest,
    testing::Values(ResultCodeCase{R"({"resultCode":"SUCCESS"})", QVTResultCodeSuccess},
                    ResultCodeCase{R"({"resultCode":"TEMPORARY_ERROR"})", QVTResultCodeTemporaryError},
                    ResultCodeCase{R"({"resultCode":"PERMANENT_ERROR"})", QVTResultCodePermanentError},
                    ResultCodeCase{R"({"resultCode":"success"})", QVTResultCodeNotRecognised},
                    ResultCodeCase{R"({"resultCode":null})", QVTResultCodeNotRecognised},
                    ResultCodeCase{R"({"resultCode":1})", QVTResultCodeNotRecognised},
                    ResultCodeCase{R"({})", QVTResultCodeNotRecognised}));

TEST(QVMarshalingTest, ResponseRoundTripsAndLeavesAbsentFieldsOut) {
    QVTBaseResponse response;
    // A default response writes an empty map, so the default result code and the null strings are
    // all left out.
    EXPECT_EQ(QVMarshaling::marshalToDictionary(&response), QVariantMap());

    response.resultCode = QVTResultCodeTemporaryError;
    response.errorCode = QStringLiteral("results.none");
    const auto dictionary = QVMarshaling::marshalToDictionary(&response);
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(*dictionary, (QVariantMap{{QStringLiteral("resultCode"), QStringLiteral("TEMPORARY_ERROR")},
                                        {QStringLiteral("errorCode"), QStringLiteral("results.none")}}));

    // The QJsonObject overload returns the record itself, and the unset errorMessage reads back
    // null.
    const auto back = QVMarshaling::unmarshal<QVTBaseResponse>(QJsonObject::fromVariantMap(*dictionary));
    EXPECT_EQ(back.resultCode, QVTResultCodeTemporaryError);
    EXPECT_EQ(back.errorCode, QStringLiteral("results.none"));
    EXPECT_TRUE(back.errorMessage.isNull());
}

TEST(QVMarshalingTest, NothingToReadGivesNoRecord) {
    // Empty or truncated text, null, an array and a bare string give no record, as do the matching
    // QJsonValue forms, a null pointer and an empty optional.
    for (const char* text : {"", "null", "[1]", "\"x\"", "{"})
        EXPECT_FALSE(QVMarshaling::unmarshal<QVTBaseResponse>(json(text))) << text;
    for (const QJsonValue& value : {QJsonValue(), QJsonValue(QJsonArray{1}), QJsonValue(QStringLiteral("x"))})
        EXPECT_FALSE(QVMarshaling::unmarshal<QVTBaseResponse>(value)) << value.type();
    EXPECT_FALSE(QVMarshaling::marshalToDictionary(static_cast<const QVSupportsMarshaling*>(nullptr)));
    EXPECT_FALSE(QVMarshaling::marshalToDictionary(std::optional<QVTBaseResponse>()));
}

TEST(QVMarshalingTest, ListsKeepAbsentEmptyAndFilledApart) {
    const QJsonObject dictionary =
        json(R"({"empty":[],"filled":[{"resultCode":"SUCCESS"},7,{"errorCode":"x"}],"none":null,"wrong":{}})")
            .object();
    // A null value and an object both read as no list, and an empty array as an empty list. The 7
    // in the filled array is skipped, leaving two records.
    EXPECT_EQ(QVMarshaling::recordsForKey<QVTBaseResponse>(dictionary, QLatin1StringView("none")), std::nullopt);
    EXPECT_EQ(QVMarshaling::recordsForKey<QVTBaseResponse>(dictionary, QLatin1StringView("wrong")),
              std::nullopt);
    EXPECT_EQ(QVMarshaling::recordsForKey<QVTBaseResponse>(dictionary, QLatin1StringView("empty"))->size(), 0);
    const auto filled = QVMarshaling::recordsForKey<QVTBaseResponse>(dictionary, QLatin1StringView("filled"));
    ASSERT_EQ(filled->size(), 2);
    EXPECT_EQ(filled->at(1).errorCode, QStringLiteral("x"));

    QVariantMap written;
    QVMarshaling::setRecords(written, QStringLiteral("empty"),
                             std::optional<QList<QVTBaseResponse>>(QList<QVTBaseResponse>()));
    // An empty list is written as an empty QVariantList, while an absent list writes no key.
    QVMarshaling::setRecords(written, QStringLiteral("none"), std::optional<QList<QVTBaseResponse>>());
    EXPECT_EQ(written, (QVariantMap{{QStringLiteral("empty"), QVariantList()}}));
}
