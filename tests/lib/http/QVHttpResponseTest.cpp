/*
 * Checks how a response collects its body, picks a character encoding from its Content-Type header
 * and decodes JSON with that encoding. It also checks how the reply reader maps a client upgrade
 * header onto a status, and how the error factory builds user info. A small helper builds a
 * response from an optional content type and a body, so each charset row needs only a header
 * string and the expected encoding name. Every expectation is on return values, and no network is
 * involved.
 */
#include <gtest/gtest.h>

#include "lib/QVErrorFactory.h"
#include "lib/QVHttpReplyReader.h"
#include "lib/QVHttpResponse.h"

namespace {

// A null content type sets no headers at all, which is how the first charset row shows that a
// missing header reads as UTF-8.
QVHttpResponse responseWithContentType(const char* contentType, const QByteArray& body) {
    QVHttpResponse response;
    if (contentType)
        response.setHeaders({{"Content-Type", contentType}});
    response.appendData(body);
    return response;
}

} // namespace

// Null and empty chunks must leave the body null, so hasData stays false and parsing gives an
// invalid variant. Only the two later chunks, which join into {"a":1}, make the body parse to a
// map.
TEST(QVHttpResponseTest, BodyStaysNullUntilTheFirstNonEmptyChunk) {
    QVHttpResponse response;
    EXPECT_EQ(response.statusCode(), QVHttpResponse::kNoStatus);
    response.appendData(QByteArray());
    response.appendData(QByteArray(""));
    EXPECT_TRUE(response.bodyData().isNull());
    EXPECT_FALSE(response.hasData());
    EXPECT_FALSE(response.parseJSONBodyToDictionary().isValid());

    response.appendData("{\"a\":");
    response.appendData("1}");
    EXPECT_TRUE(response.hasData());
    EXPECT_EQ(response.parseJSONBodyToDictionary(), QVariant(QVariantMap{{"a", 1}}));
}

struct CharsetCase {
    const char* contentType;
    const char* encoding;
};

class CharsetTest : public testing::TestWithParam<CharsetCase> {};

// The body is empty because only the header decides the encoding.
TEST_P(CharsetTest, NamesTheBodyEncoding) {
    EXPECT_EQ(responseWithContentType(GetParam().contentType, {}).parseCharacterEncoding(),
              QByteArray(GetParam().encoding));
}

// The rows show several rules. The parameter name must be lower case. Unknown or empty values fall
// back to UTF-8. Spaces around the parts are ignored. Lower-case iso-8859-1 comes back as
// ISO-8859-1. When charset is repeated, the last one wins.
INSTANTIATE_TEST_SUITE_P(
    ContentTypes, CharsetTest,
    testing::Values(CharsetCase{nullptr, "UTF-8"}, CharsetCase{"application/json", "UTF-8"},
                    CharsetCase{"text/plain; charset=ISO-8859-1", "ISO-8859-1"},
                    CharsetCase{"text/plain ;  charset=iso-8859-1  ", "ISO-8859-1"},
                    CharsetCase{"text/plain; charset=no-such-charset", "UTF-8"},
                    CharsetCase{"text/plain; Charset=ISO-8859-1", "UTF-8"},
                    CharsetCase{"text/plain; charset=", "UTF-8"},
                    CharsetCase{"text/plain; charset=ISO-8859-1; charset=windows-1252", "windows-1252"}));

TEST(QVHttpResponseTest, JsonBodyIsDecodedWithItsCharset) {
    // Byte 0xF8 is the Latin-1 encoding of ø and is not valid UTF-8 on its own, so the same bytes
    // parse only when the header names ISO-8859-1.
    const QByteArray latin1 = QByteArray("{\"name\":\"Bj") + char(0xF8) + "rn\"}";
    EXPECT_EQ(
        responseWithContentType("application/json; charset=ISO-8859-1", latin1).parseJSONBodyToDictionary(),
        QVariant(QVariantMap{{"name", QString::fromUtf8("Bjørn")}}));
    EXPECT_FALSE(responseWithContentType("application/json", latin1).parseJSONBodyToDictionary().isValid());
    // A truncated document is invalid too, while a top-level array is accepted and returned as a
    // list despite the method's name.
    EXPECT_FALSE(
        responseWithContentType("application/json", "{\"name\":").parseJSONBodyToDictionary().isValid());
    EXPECT_EQ(responseWithContentType("application/json", "[1,2]").parseJSONBodyToDictionary(),
              QVariant(QVariantList{1, 2}));
}

struct UpgradeCase {
    const char* header;
    qint64 status;
    qint64 mapped;
};

class UpgradeMappingTest : public testing::TestWithParam<UpgradeCase> {};

// doTavanderUpdateCheck takes the header value and the incoming status and returns the status to
// use.
TEST_P(UpgradeMappingTest, MapsTheClientUpgradeHeader) {
    EXPECT_EQ(QVHttpReplyReader::doTavanderUpdateCheck(GetParam().header, GetParam().status),
              GetParam().mapped);
}

// Force replaces only 403, with 1002, while warn replaces every status with 1003. The match is
// exact: other case, a trailing space, an empty header or no header leave the status as it came.
INSTANTIATE_TEST_SUITE_P(Headers, UpgradeMappingTest,
                         testing::Values(UpgradeCase{"force", 403, 1002}, UpgradeCase{"force", 200, 200},
                                         UpgradeCase{"force", 500, 500}, UpgradeCase{"warn", 200, 1003},
                                         UpgradeCase{"warn", 403, 1003}, UpgradeCase{"warn", 500, 1003},
                                         UpgradeCase{"Force", 403, 403}, UpgradeCase{"WARN", 200, 200},
                                         UpgradeCase{"", 403, 403}, UpgradeCase{nullptr, 403, 403},
                                         UpgradeCase{"force ", 403, 403}));

// A null description is left out, so only the error-type entry remains. A non-null one is stored
// under the localized-description key, and with both arguments null the map is empty.
TEST(QVErrorFactoryTest, UserInfoLeavesOutNullValues) {
    const foundation::Error error = QVErrorFactory::errorWithErrorCode(1001, "HttpErrorDomain", QString());
    EXPECT_EQ(error.domain(), "HttpErrorDomain");
    EXPECT_EQ(error.code(), 1001);
    EXPECT_EQ(error.userInfo(), (QVariantMap{{"ErrorTypeKey", "Error"}}));
    EXPECT_FALSE(error.hasDescription());

    EXPECT_EQ(QVErrorFactory::errorWithErrorCode(7, "D", "went wrong").userInfo(),
              (QVariantMap{{"ErrorTypeKey", "Error"}, {foundation::kLocalizedDescriptionKey, "went wrong"}}));
    EXPECT_EQ(QVErrorFactory::getUserInfoWithType(QString(), QString()), QVariantMap());
}
