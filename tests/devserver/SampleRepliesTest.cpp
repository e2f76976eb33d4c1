/*
 * Checks the development server's sample replies endpoint by endpoint. SampleReplyTest sends each
 * request and checks the status, the JSON content type, the resultCode and error fields, and the
 * listed keys. SampleValueTest reads one value at a JSON pointer through valueAt. SampleRecordTest
 * reads a reply into the client's wire record, writes it back and expects no value to be lost. The
 * remaining tests fetch media addresses found in company details, and check that a server built on
 * another data folder searches that folder's entries.
 */
#include "DevServerTestSupport.h"

#include "../client/model/WireJson.h"
#include "client/wire/TAddressLookupResult.h"
#include "client/wire/TCategoryResult.h"
#include "client/wire/TDetailsResult.h"
#include "client/wire/TSearchResultList.h"
#include "client/wire/TTelemarketingResponse.h"
#include "support/EventLoop.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {
// One request with its expected status. body is sent as given and is empty for GET cases, and keys
// are the top-level fields the reply must carry.
struct ReplyCase {
    const char* name;
    const char* method;
    const char* url;
    const char* body;
    int status;
    std::vector<const char*> keys; // beside "resultCode"
};

void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << c.name;
}

// The value at a JSON pointer such as "/contact/contactPoints/2/type".
QJsonValue valueAt(QJsonValue value, const QString& pointer) {
    // Empty steps are skipped, so leading or doubled slashes do nothing. A step that parses as an
    // integer is taken as an array index, and any other step as an object key. Indexing a missing
    // value gives an undefined value, which stays undefined through later steps, so
    // "/personHits/0" on an empty list ends undefined.
    for (const QString& step : pointer.split('/', Qt::SkipEmptyParts)) {
        bool isIndex = false;
        const int index = step.toInt(&isIndex);
        value = isIndex ? value[index] : value[step];
    }
    return value;
}

const char* const kPerson = "kvserver/api/v1/search/details/3100001";
const char* const kCompany = "kvserver/api/v1/search/details/5200003";
} // namespace

class SampleReplyTest : public DevServerTest, public testing::WithParamInterface<ReplyCase> {};

TEST_P(SampleReplyTest, ReplyIsJsonWithItsKeys) {
    const ReplyCase& c = GetParam();
    const Exchange exchange = wait(start(c.method, QString::fromLatin1(c.url), c.body));

    EXPECT_EQ(exchange.status, c.status);
    // The content type is compared whole, so it must be exactly this string, charset included.
    EXPECT_EQ(exchange.headers.value("content-type"), "application/json;charset=UTF-8");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(exchange.body, &error);
    // Error replies are JSON too. A body that is not a JSON object stops the case here, printing
    // the parser's message.
    ASSERT_TRUE(document.isObject()) << error.errorString().toStdString();
    const QJsonObject reply = document.object();
    // Only 200 counts as success; every other status must carry resultCode, errorCode and
    // errorMessage.
    if (c.status == 200) {
        EXPECT_EQ(reply["resultCode"], "SUCCESS");
    } else {
        EXPECT_EQ(reply["resultCode"], "PERMANENT_ERROR");
        EXPECT_FALSE(reply["errorCode"].toString().isEmpty());
        EXPECT_FALSE(reply["errorMessage"].toString().isEmpty());
    }
    for (const char* key : c.keys)
        EXPECT_TRUE(reply.contains(QLatin1String(key))) << key;
}

// Category paths must match the server's names exactly, so GASS_STATION is answered while
// GAS_STATION gets 404. A missing query or position gives 400.
INSTANTIATE_TEST_SUITE_P(
    Endpoints, SampleReplyTest,
    testing::Values(
        ReplyCase{"FreeText",
                  "GET",
                  "kvserver/api/v1/search/freetext?q=pizza",
                  "",
                  200,
                  {"_links", "suggestedType", "personHits", "companyHits", "proximityHits", "addressHits"}},
        ReplyCase{"Campaign", "GET", "kvserver/api/v1/search/freetext?q=sommerfest", "", 200, {"stunts"}},
        ReplyCase{"FreeTextWithoutQuery", "GET", "kvserver/api/v1/search/freetext", "", 400, {}},
        ReplyCase{"Restaurant",
                  "GET",
                  "kvserver/api/v1/search/category/RESTAURANT?lat=59.91&lon=10.75",
                  "",
                  200,
                  {"_links", "categoryHits"}},
        ReplyCase{"Cafe",
                  "GET",
                  "kvserver/api/v1/search/category/CAFE?lat=59.91&lon=10.75",
                  "",
                  200,
                  {"categoryHits"}},
        ReplyCase{"Bar",
                  "GET",
                  "kvserver/api/v1/search/category/BAR?lat=59.91&lon=10.75",
                  "",
                  200,
                  {"categoryHits"}},
        ReplyCase{"Culture",
                  "GET",
                  "kvserver/api/v1/search/category/CULTURE?lat=59.91&lon=10.75",
                  "",
                  200,
                  {"categoryHits"}},
        ReplyCase{"Hotel",
                  "GET",
                  "kvserver/api/v1/search/category/HOTEL?lat=59.91&lon=10.75",
                  "",
                  200,
                  {"categoryHits"}},
        ReplyCase{"GasStation",
                  "GET",
                  "kvserver/api/v1/search/category/GASS_STATION?lat=59.91&lon=10.75",
                  "",
                  200,
                  {"categoryHits"}},
        ReplyCase{"UnknownCategory",
                  "GET",
                  "kvserver/api/v1/search/category/GAS_STATION?lat=59.91&lon=10.75",
                  "",
                  404,
                  {}},
        ReplyCase{"CategoryWithoutPosition", "GET", "kvserver/api/v1/search/category/BAR", "", 400, {}},
        ReplyCase{"PersonDetails", "GET", kPerson, "", 200, {"_links", "type", "contact"}},
        ReplyCase{"CompanyDetails",
                  "GET",
                  kCompany,
                  "",
                  200,
                  {"type", "contact", "juridical", "financial", "roles"}},
        ReplyCase{
            "AddressDetails", "GET", "kvserver/api/v1/search/details/A00001", "", 200, {"type", "contact"}},
        ReplyCase{"UnknownDetails", "GET", "kvserver/api/v1/search/details/0", "", 404, {}},
        ReplyCase{"AddressLookup",
                  "GET",
                  "kvserver/api/v1/search/addresslookup?q=hansens%20gate",
                  "",
                  200,
                  {"addresses"}},
        ReplyCase{"Telemarketing",
                  "GET",
                  "kvserver/api/v1/telemarketing/latest",
                  "",
                  200,
                  {"numbers", "timestamp"}},
        ReplyCase{"ClientEvents", "POST", "kvserver/api/v1/client-events/abc", R"({"events":[]})", 200, {}},
        ReplyCase{"ClientEventsNotJson", "POST", "kvserver/api/v1/client-events/abc", "events", 400, {}},
        ReplyCase{"ClientEventsByGet", "GET", "kvserver/api/v1/client-events/abc", "", 405, {}},
        ReplyCase{"UnknownPath", "GET", "kvserver/api/v2/search", "", 404, {}}));

// One value to read: pointer walks into the reply as valueAt reads it, and expected is that
// value's text in UTF-8.
struct ValueCase {
    const char* name;
    const char* url;
    const char* pointer; // JSON pointer into the reply
    const char* expected;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class SampleValueTest : public DevServerTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(SampleValueTest, ReplyHoldsTheValue) {
    const ValueCase& c = GetParam();
    const QJsonValue value = valueAt(get(QString::fromLatin1(c.url)).json(), QString::fromLatin1(c.pointer));
    // The value is compared as text through QVariant. Numbers and strings therefore match their
    // printed form, and an undefined value reads as an empty string, which the
    // EmptyResultHasNoPersons case relies on.
    EXPECT_EQ(value.toVariant().toString(), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Data, SampleValueTest,
    testing::Values(
        ValueCase{"EmptyResultSuggestsNone", "kvserver/api/v1/search/freetext?q=ingentreff", "/suggestedType",
                  "NONE"},
        ValueCase{"EmptyResultHasNoPersons", "kvserver/api/v1/search/freetext?q=ingentreff", "/personHits/0",
                  ""},
        ValueCase{"CompanyDetailsType", kCompany, "/type", "COMPANY"},
        ValueCase{"PersonDetailsType", kPerson, "/type", "PERSON"},
        ValueCase{"AddressDetailsType", "kvserver/api/v1/search/details/A00001", "/type", "ADDRESS"},
        ValueCase{"DetailsContactIsTheAskedEntry", kCompany, "/contact/resultId", "5200003"},
        ValueCase{"UnknownDetailsErrorCode", "kvserver/api/v1/search/details/999", "/errorCode",
                  "results.none"},
        ValueCase{"AddressSuggestionFound", "kvserver/api/v1/search/addresslookup?q=hansens%20gate%203",
                  "/addresses/0/displayLabel", "Hansens gate 3, 0173 Oslo"}));

// writtenBack takes the reply's raw bytes and returns the JSON that the client's record writes
// after reading them. Each case picks the record type for its endpoint through the writtenBack
// template.
struct RecordCase {
    const char* name;
    const char* url;
    QJsonValue (*writtenBack)(const QByteArray& reply);
};

void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class SampleRecordTest : public DevServerTest, public testing::WithParamInterface<RecordCase> {};

// Every value of the reply, at any depth, is a field of the client's record: read and written back, the
// record holds it unchanged.
TEST_P(SampleRecordTest, EveryValueIsAFieldOfTheRecord) {
    const Exchange exchange = get(QString::fromLatin1(GetParam().url));
    ASSERT_EQ(exchange.status, 200);
    // lostValues returns a list whose entries are JSON pointers into the reply, since the next
    // line reads each of them with valueAt.
    QStringList lost = lostValues(exchange.json(), GetParam().writtenBack(exchange.body));
    // The sample directory gives a contact point the type "TELEX", which this client does not know: it
    // reads as not recognised.
    lost.removeIf([&](const QString& pointer) { return valueAt(exchange.json(), pointer) == "TELEX"; });
    // Comparing with an empty list prints every remaining pointer when the check fails.
    EXPECT_EQ(lost, QStringList());
}

// The name generator turns each case's name into its test name, so names must stay made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Endpoints, SampleRecordTest,
    testing::Values(
        RecordCase{"FreeText", "kvserver/api/v1/search/freetext?q=pizza", &writtenBack<TSearchResultList>},
        RecordCase{"Campaign", "kvserver/api/v1/search/freetext?q=sommerfest",
                   &writtenBack<TSearchResultList>},
        RecordCase{"Restaurant", "kvserver/api/v1/search/category/RESTAURANT?lat=59.91&lon=10.75",
                   &writtenBack<TCategoryResult>},
        RecordCase{"PersonDetails", kPerson, &writtenBack<TDetailsResult>},
        RecordCase{"CompanyDetails", kCompany, &writtenBack<TDetailsResult>},
        RecordCase{"AddressDetails", "kvserver/api/v1/search/details/A00001", &writtenBack<TDetailsResult>},
        RecordCase{"AddressLookup", "kvserver/api/v1/search/addresslookup?q=hansens%20gate",
                   &writtenBack<TAddressLookupResult>},
        RecordCase{"Telemarketing", "kvserver/api/v1/telemarketing/latest",
                   &writtenBack<TTelemarketingResponse>}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevServerTest, MediaAddressesPointAtThisServerAndServeImages) {
    const QJsonObject company = get(kCompany).json()["contact"].toObject();
    const QString logo = company["logo"]["imageUri"].toString();
    // The logo must start with this server's base URL, so the client fetches it from here. get is
    // then handed the whole absolute address as it stands.
    ASSERT_TRUE(logo.startsWith(m_server.baseUrl().toString())) << logo.toStdString();

    const Exchange image = get(logo);

    EXPECT_EQ(image.status, 200);
    EXPECT_EQ(image.headers.value("content-type"), "image/png");
    // The body must decode as a PNG, not just carry the PNG content type.
    EXPECT_FALSE(QImage::fromData(image.body, "PNG").isNull());
}

TEST_F(DevServerTest, CompanyVideosPointAtThisServerAndServeTheClip) {
    const QJsonObject company = get("kvserver/api/v1/search/details/5200009").json()["contact"].toObject();
    const QString video = company["video"]["videoUri"].toString();
    ASSERT_TRUE(video.startsWith(m_server.baseUrl().toString())) << video.toStdString();

    const Exchange clip = get(video);

    EXPECT_EQ(clip.status, 200);
    EXPECT_EQ(clip.headers.value("content-type"), "video/mp4");
    EXPECT_EQ(clip.body.mid(4, 4), "ftyp"); // an MP4 file opens with its file-type box
}

TEST_F(DevServerTest, UnknownMediaIsNotFound) {
    // A path that names no served file gives 404, even under media/videos for the company whose
    // .mp4 clip is served.
    EXPECT_EQ(get("media/sounds/a.png").status, 404);
    EXPECT_EQ(get("media/videos/5200009.webm").status, 404);
}

// Builds its own server on a temporary folder that holds only persons.json, so the fixture's
// server and sample data play no part; the folder is removed when the test ends.
TEST(DevServerDataTest, AnotherDataFolderReplacesTheSample) {
    QTemporaryDir folder;
    QFile persons(folder.filePath("persons.json"));
    ASSERT_TRUE(persons.open(QIODevice::WriteOnly));
    persons.write(R"({"entries":[{"group":"Oslo","hit":{"resultId":"1","name":"Testa Testesen"}}]})");
    // Closing flushes the written entry to disk before the server opens the folder.
    persons.close();
    devserver::DevServer server(folder.path());
    ASSERT_TRUE(server.listen());
    QNetworkAccessManager network;

    QNetworkReply* reply = network.get(
        QNetworkRequest(server.baseUrl().resolved(QUrl("kvserver/api/v1/search/freetext?q=testesen"))));
    // The reply can only finish while Qt's event loop runs; the assertion stops the test when
    // processEventsUntil reports false.
    ASSERT_TRUE(processEventsUntil([reply] { return reply->isFinished(); }));
    const QJsonObject page = QJsonDocument::fromJson(reply->readAll()).object();
    // deleteLater frees the reply once control returns to an event loop.
    reply->deleteLater();

    EXPECT_EQ(page["personHits"][0]["hits"][0]["name"], "Testa Testesen");
    // The folder's single person entry is found, and the suggested type follows it.
    EXPECT_EQ(page["suggestedType"], "PERSON");
}
