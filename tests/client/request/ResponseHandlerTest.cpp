/*
 * Checks how ResponseHandler turns a status code and body into either a reply record of the
 * requested type or an Error, and how ErrorFactory picks texts for reply error codes. Each
 * response is built by responseOf and passed through classify, which asks for a NamedReply. A row
 * with no expected error must yield a record whose name field was filled from the body. Any other
 * row must yield no record and an error with the given domain, code and user info. Expected user
 * info is built only when compared, so localized texts come from the string table the test
 * environment installs.
 */
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Strings.h"

#include "client/request/ErrorFactory.h"
#include "client/request/ResponseHandler.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

using foundation::Error;
using foundation::Strings;

namespace {

// A reply record with one field of its own, to show the body is read into the expected type.
class NamedReply : public TBaseResponse {
public:
    QString name;
    // Calls the base reader first so its fields are still filled, then takes name from the same
    // dictionary.
    void readDictionary(const QJsonObject& dictionary) override {
        TBaseResponse::readDictionary(dictionary);
        name = QVDictionary::stringForKey(dictionary, QLatin1StringView("name"));
    }
};

// The text for a bad HTTP status: the localized format with the status filled in.
QString badResponseText(qint64 status) {
    return foundation::Format::fill(Strings::localized("ErrorConnectionHttpBadResponseFormatKey"), {status});
}

// A response with only a status and a body; no network error is set on it.
QVHttpResponse responseOf(qint64 status, const QByteArray& body) {
    QVHttpResponse response;
    response.setStatusCode(status);
    response.appendData(body);
    return response;
}

struct Expected {
    const char* domain;
    qint64 code;
    // Called when the test runs, so texts come from the test's string table.
    std::function<QVariantMap()> userInfo;
};

QVariantMap noUserInfo() {
    return {};
}

QVariantMap badResponse500() {
    return {{foundation::kLocalizedDescriptionKey, badResponseText(500)}};
}

// The forced-upgrade text, filled with the app's display name from the bundle.
QVariantMap forcedUpgradeDescription() {
    return {{foundation::kLocalizedDescriptionKey,
             foundation::Format::fill(Strings::localized("ErrorOldVersionForce"),
                                      {foundation::Bundle::displayName()})}};
}

struct ClassifyCase {
    const char* name;
    qint64 status;
    QByteArray body;
    std::optional<Expected> error; // no error: a record named "Kari"
};

// Returns the error and hands the record back through the reference, so one call gives both.
Error classify(const QVHttpResponse& response, std::shared_ptr<const TBaseResponse>& record) {
    Error error;
    record = ResponseHandler::handleResponse(response, ResponseClass::of<NamedReply>(), error);
    return error;
}

void expectError(const Error& error, const Expected& expected) {
    EXPECT_EQ(error.domain(), expected.domain);
    EXPECT_EQ(error.code(), expected.code);
    EXPECT_EQ(error.userInfo(), expected.userInfo());
}

// A valid success body; its name field must show up in the record.
const QByteArray kSuccess = R"({"resultCode":"SUCCESS","name":"Kari"})";

} // namespace

class ClassifyTest : public testing::TestWithParam<ClassifyCase> {
protected:
    TestEnvironment m_environment;
    // Keeps the classifier's debug lines (with whole bodies) out of the test output.
    const LogCapture m_quietLog;
};

TEST_P(ClassifyTest, GivesARecordOrAnError) {
    std::shared_ptr<const TBaseResponse> record;
    const Error error = classify(responseOf(GetParam().status, GetParam().body), record);
    if (!GetParam().error) {
        ASSERT_NE(record, nullptr);
        // The cast holds because the handler was asked for a NamedReply.
        EXPECT_EQ(static_cast<const NamedReply&>(*record).name, "Kari");
        return;
    }
    EXPECT_EQ(record, nullptr);
    expectError(error, *GetParam().error);
}

// A 500 status is reported by the status alone, whatever the body holds.
const Expected kBadResponse500{"HttpErrorDomain", 500, &badResponse500};
// A body that is not an object with an upper-case string resultCode of the expected form gives a
// marshaling error with code 0 and no user info.
const Expected kUnreadable{"kErrorMarshaling", 0, &noUserInfo};

// Statuses 201 and 1003 count as success. A temporary error gives code 2, with errorCode as the
// description and errorMessage as the underlying error; a permanent one gives code 3 and no texts.
// Huge and deeply nested bodies must fail as unreadable, and status 1002 wins over a success body.
INSTANTIATE_TEST_SUITE_P(
    Replies, ClassifyTest,
    testing::Values(
        ClassifyCase{"Success", 200, kSuccess, std::nullopt},
        ClassifyCase{"Created", 201, kSuccess, std::nullopt},
        ClassifyCase{"UpgradeSuggested", 1003, kSuccess, std::nullopt},
        ClassifyCase{
            "TemporaryError", 200,
            R"({"resultCode":"TEMPORARY_ERROR","errorCode":"results.none","errorMessage":"Ingen treff"})",
            Expected{"kErrorMarshaling", 2,
                     [] {
                         return QVariantMap{{foundation::kLocalizedDescriptionKey, "results.none"},
                                            {foundation::kUnderlyingErrorKey, "Ingen treff"}};
                     }}},
        ClassifyCase{"PermanentWithoutTexts", 200, R"({"resultCode":"PERMANENT_ERROR"})",
                     Expected{"kErrorMarshaling", 3, &noUserInfo}},
        ClassifyCase{"LowerCaseSuccess", 200, R"({"resultCode":"success"})", kUnreadable},
        ClassifyCase{"NoResultCode", 200, R"({"name":"Kari"})", kUnreadable},
        ClassifyCase{"EmptyBody", 200, "", kUnreadable},
        ClassifyCase{"Array", 200, R"([{"resultCode":"SUCCESS"}])", kUnreadable},
        ClassifyCase{"BareNumber", 200, "42", kUnreadable},
        ClassifyCase{"BareText", 200, R"("SUCCESS")", kUnreadable},
        ClassifyCase{"Null", 200, "null", kUnreadable},
        ClassifyCase{"Truncated", 200, R"({"resultCode":"SUCCESS","name":"Ka)", kUnreadable},
        ClassifyCase{"WrongTypedResultCode", 200, R"({"resultCode":1,"name":"Kari"})", kUnreadable},
        ClassifyCase{"WrongTypedTexts", 200, R"({"resultCode":["x"],"errorCode":{"a":1},"errorMessage":7})",
                     kUnreadable},
        ClassifyCase{"Garbage", 200, QByteArray(10 * 1024 * 1024, '\xfe'), kUnreadable},
        ClassifyCase{"DeeplyNested", 200, QByteArray(100000, '['), kUnreadable},
        ClassifyCase{"ServerErrorUnknownCode", 500, R"({"errorCode":"no.such.code"})", kBadResponse500},
        ClassifyCase{"ServerErrorEmptyBody", 500, "", kBadResponse500},
        ClassifyCase{"ServerErrorNotJson", 500, "<html>oops</html>", kBadResponse500},
        ClassifyCase{"ServerErrorArray", 500, R"(["server.overload"])", kBadResponse500},
        ClassifyCase{"ServerErrorWrongTypedCode", 500, R"({"errorCode":503})", kBadResponse500},
        ClassifyCase{"ServerErrorGarbage", 500, QByteArray(10 * 1024 * 1024, '{'), kBadResponse500},
        ClassifyCase{"ForcedUpgradeWinsOverSuccess", 1002, kSuccess,
                     Expected{"HttpErrorDomain", 1002, &forcedUpgradeDescription}}),
    [](const testing::TestParamInfo<ClassifyCase>& info) { return std::string(info.param.name); });

// A 404 whose body names a known errorCode uses that code's text, even though resultCode says
// success. A network error on the response wins over its 200 status, giving code 1001 with the
// timed-out text.
TEST(ResponseHandlerTest, TextsComeFromTheStringTable) {
    TestEnvironment environment;
    const LogCapture quietLog;
    std::shared_ptr<const TBaseResponse> record;
    expectError(
        classify(responseOf(404, R"({"errorCode":"server.overload","resultCode":"SUCCESS"})"), record),
        {"HttpErrorDomain", 404, [] {
             return QVariantMap{
                 {foundation::kLocalizedDescriptionKey, Strings::localized("ErrorServerOverload")}};
         }});

    QVHttpResponse failed = responseOf(200, kSuccess);
    failed.setError(Error("QNetworkReplyErrorDomain", 1));
    expectError(classify(failed, record),
                {"HttpErrorDomain", 1001, [] {
                     return QVariantMap{{foundation::kLocalizedDescriptionKey,
                                         Strings::localized("ErrorConnectionTimedOutKey")}};
                 }});
    // Makes sure the texts are not empty, so an empty text on both sides cannot pass the
    // comparisons above.
    EXPECT_FALSE(Strings::localized("ErrorConnectionTimedOutKey").isEmpty());
    EXPECT_FALSE(forcedUpgradeDescription().isEmpty());
}

struct ErrorCodeCase {
    const char* errorCode;
    const char* key;
};

class ErrorTextTableTest : public testing::TestWithParam<ErrorCodeCase> {
protected:
    TestEnvironment m_environment;
};

TEST_P(ErrorTextTableTest, MapsTheReplyErrorCode) {
    const QString body = QStringLiteral(R"({"errorCode":"%1"})").arg(GetParam().errorCode);
    // A null key means no text, so the factory must return an empty string.
    const QString expected = GetParam().key ? Strings::localized(GetParam().key) : QString();
    EXPECT_EQ(ErrorFactory::errorMessageFromBody(body), expected);
    if (GetParam().key) {
        // The key must exist in the table, so an empty text cannot match an empty one.
        EXPECT_FALSE(expected.isEmpty());
    }
}

// Codes must match exactly: a change of case or an empty code gives no text.
INSTANTIATE_TEST_SUITE_P(Codes, ErrorTextTableTest,
                         testing::Values(ErrorCodeCase{"results.none", "ErrorResultsNone"},
                                         ErrorCodeCase{"kv.timeout", "ErrorKvTimeout"},
                                         ErrorCodeCase{"server.error", "ErrorServerError"},
                                         ErrorCodeCase{"server.overload", "ErrorServerOverload"},
                                         ErrorCodeCase{"remote.data.failure", "ErrorRemoteDataFailure"},
                                         ErrorCodeCase{"Server.Error", nullptr}, ErrorCodeCase{"", nullptr}));

TEST(ErrorFactoryTest, MarshalingErrorHasUserInfoOnlyForPresentTexts) {
    // Each text goes into the user info only when it is non-empty. With both empty the map is
    // empty; with only the message it holds just the underlying error.
    EXPECT_EQ(ErrorFactory::marshalingErrorWithResultCode(3, QString(), QString()).userInfo(), QVariantMap());
    EXPECT_EQ(ErrorFactory::marshalingErrorWithResultCode(2, QString(), "Beskjed").userInfo(),
              (QVariantMap{{foundation::kUnderlyingErrorKey, "Beskjed"}}));
}
