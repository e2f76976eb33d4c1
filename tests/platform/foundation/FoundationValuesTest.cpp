#include <gtest/gtest.h>

#include <QUrl>

#include "platform/foundation/Error.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Strings.h"
#include "support/HookScope.h"

using namespace foundation;

TEST(ErrorTest, DescriptionIsTheEntryOrADefaultNamingDomainAndCode) {
    EXPECT_EQ(Error::withDescription(QStringLiteral("D"), 7, QStringLiteral("Broken")).localizedDescription(),
              QStringLiteral("Broken"));
    const Error bare = Error::withDescription(QStringLiteral("HttpErrorDomain"), 1001, QString());
    EXPECT_TRUE(bare.userInfo().isEmpty());
    EXPECT_FALSE(bare.hasDescription());
    EXPECT_TRUE(bare.localizedDescription().contains(QStringLiteral("HttpErrorDomain")));
    EXPECT_TRUE(bare.localizedDescription().contains(QStringLiteral("1001")));
}

TEST(LogTest, ErrorLineNamesObjectFileAndLine) {
    int object = 0;
    const QString line =
        Log::errorLine(&object, "/src/client/ResponseHandler.cpp", 42, QStringLiteral("boom"));
    EXPECT_EQ(line, QStringLiteral("<0x%1 ResponseHandler.cpp:(42)> boom").arg(quintptr(&object), 0, 16));
}

namespace {

struct UrlCase {
    const char* name;
    const char* url;
    const char* shown;
};

// The words a service might set; a name, an id or an address in a path is none of them.
const QSet<QString> kServiceWords{"kvserver", "api",           "v1",    "search",  "freetext",
                                  "details",  "client-events", "pages", "regnskap"};

class UrlForLogTest : public testing::TestWithParam<UrlCase> {
protected:
    HookScope<&Log::setPathWords> m_words{kServiceWords};
};

TEST_P(UrlForLogTest, ShowsTheHostAndTheServicesPathWordsOnly) {
    EXPECT_EQ(Log::urlForLog(QUrl(QString::fromUtf8(GetParam().url))), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Urls, UrlForLogTest,
    testing::Values(
        UrlCase{"Query",
                "http://127.0.0.1:5775/kvserver/api/v1/search/freetext?q=Kari%20Nordmann&lat=59.91&lon=10.75",
                "http://127.0.0.1:5775/kvserver/api/v1/search/freetext"},
        UrlCase{"UserInfoAndFragment", "https://kari:secret@example.com/pages/#top",
                "https://example.com/pages/"},
        UrlCase{"InstallationId",
                "http://127.0.0.1:5775/kvserver/api/v1/client-events/0F8FAD5B-D9CB-469F-A165-70867728950E"
                "?client-id=0F8FAD5B-D9CB-469F-A165-70867728950E",
                "http://127.0.0.1:5775/kvserver/api/v1/client-events/<id>"},
        UrlCase{"IdInBracesInsideThePath",
                "http://example.com/kvserver/{0f8fad5b-d9cb-469f-a165-70867728950e}/details",
                "http://example.com/kvserver/<id>/details"},
        UrlCase{"ResultId", "http://example.com/kvserver/api/v1/search/details/5200003",
                "http://example.com/kvserver/api/v1/search/details/<id>"},
        UrlCase{"NameAndUnitId",
                "http://127.0.0.1:5775/pages/regnskap/roller-per-hansen_U000008?utm_source=5775%20App",
                "http://127.0.0.1:5775/pages/regnskap/<id>"},
        UrlCase{"CompanyNameWithAServiceWord", "https://www.facebook.com/pages/Hansen%20Hagedesign/123",
                "https://www.facebook.com/pages/<id>/<id>"},
        UrlCase{"PlainName", "https://www.facebook.com/hansenhagedesign", "https://www.facebook.com/<id>"},
        UrlCase{"MailAddress", "mailto:post@hansen-hagedesign.example?subject=Hei", "mailto:<id>"},
        UrlCase{"PhoneNumber", "tel:+4723587162", "tel:<id>"},
        UrlCase{"SkypeName", "skype:hansen-hagedesign?call", "skype:<id>"},
        UrlCase{"HostOnly", "https://hansen-hagedesign.example", "https://hansen-hagedesign.example"}),
    [](const testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.name); });

TEST(UrlForLogWithoutWordsTest, MasksEveryPathSegment) {
    EXPECT_EQ(
        Log::urlForLog(QUrl(QStringLiteral("http://127.0.0.1:5775/kvserver/api/v1/search/details/5200003"))),
        QStringLiteral("http://127.0.0.1:5775/<id>/<id>/<id>/<id>/<id>/<id>"));
}

TEST(BodyForLogTest, TellsTheSizeAndTypeButNoneOfTheBytes) {
    const QByteArray echo("{\"q\":\"Kari Nordmann\",\"lat\":59.91}");
    EXPECT_EQ(Log::bodyForLog(echo, "application/json;charset=UTF-8"),
              QStringLiteral("%1 bytes of application/json;charset=UTF-8").arg(echo.size()));
    EXPECT_EQ(Log::bodyForLog(echo, QByteArray()), QStringLiteral("%1 bytes").arg(echo.size()));
}

} // namespace

TEST(StringsTest, KnownKeysHaveTextsAndMissingKeysGiveEmpty) {
    EXPECT_FALSE(Strings::localized(QStringLiteral("ErrorConnectionTimedOutKey")).isEmpty());
    const QString missing = Strings::localized(QStringLiteral("NoSuchKey"));
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_FALSE(missing.isNull());
}
