/*
 * Checks how the development server records what it receives. It records each request's method,
 * decoded path, query, headers and body, keeps the events of uploaded client-event bodies, and
 * counts requests by path prefix until clearRequests resets them. A parameterised test queues a
 * fault with pushFault before one upload, then checks whether that upload's events were kept.
 */
#include "DevServerTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>

TEST_F(DevServerTest, RecordsEveryPartOfARequest) {
    const QByteArray body = R"({"events":[{"id":7,"time":1765584000000,"type":"call","data":"5200003"}]})";
    // The %2D in the path and the %C3%A6%20 in the query check that the record holds the decoded
    // path and a query that decodes to UTF-8 text.
    wait(start("POST", "kvserver/api/v1/client-events/install%2D1?client-id=abc&x=%C3%A6%20b", body,
               {{"User-Agent", "5775/3.2"}, {"Content-Type", "application/json;charset=UTF-8"}}));

    ASSERT_EQ(m_server.requests().size(), 1);
    const devserver::RecordedRequest request = m_server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/kvserver/api/v1/client-events/install-1");
    EXPECT_EQ(request.query.queryItemValue("client-id"), "abc");
    EXPECT_EQ(request.query.queryItemValue("x", QUrl::FullyDecoded), QString::fromUtf8("æ b"));
    // The headers were sent capitalised but are looked up by lower-case name, so the lookup must
    // not depend on the sender's case.
    EXPECT_EQ(request.headers.value("user-agent"), "5775/3.2");
    EXPECT_EQ(request.headers.value("content-type"), "application/json;charset=UTF-8");
    EXPECT_EQ(request.body, body);
    ASSERT_EQ(m_server.uploadedEvents().size(), 1);
    EXPECT_EQ(m_server.uploadedEvents().first(), QJsonDocument::fromJson(body)["events"][0].toObject());
}

TEST_F(DevServerTest, CountsRequestsByPathPrefixUntilCleared) {
    wait(start("POST", "kvserver/api/v1/client-events/abc", R"({"events":[{"type":"main-search"}]})"));
    get("kvserver/api/v1/search/details/3100001");
    get("kvserver/api/v1/search/details/5200001");
    get("kvserver/api/v1/telemarketing/latest");

    EXPECT_EQ(m_server.requestCount("/kvserver/api/v1/search/details"), 2);
    // A prefix counts every request under it: the POST and the three GETs make 4.
    EXPECT_EQ(m_server.requestCount("/kvserver/api/v1/"), 4);
    EXPECT_EQ(m_server.uploadedEvents().size(), 1);
    m_server.clearRequests();
    EXPECT_EQ(m_server.requestCount("/"), 0);
    EXPECT_TRUE(m_server.uploadedEvents().isEmpty());
}

struct UploadCase {
    const char* name;
    devserver::Fault fault;
    bool stored;
};

void PrintTo(const UploadCase& c, std::ostream* os) {
    *os << c.name;
}

class UploadTest : public DevServerTest, public testing::WithParamInterface<UploadCase> {};

TEST_P(UploadTest, EventsAreStoredOnlyWhenTheUploadSucceeds) {
    m_server.pushFault(GetParam().fault);

    wait(start("POST", "kvserver/api/v1/client-events/abc",
               R"({"events":[{"id":1,"time":2,"type":"startup"}]})"));

    EXPECT_EQ(m_server.uploadedEvents().size(), GetParam().stored ? 1 : 0);
    // A dropped connection shows up as two recorded requests; every other fault shows up as one.
    EXPECT_EQ(m_server.requestCount("/kvserver/api/v1/client-events"),
              GetParam().fault.dropConnection ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, UploadTest,
                         testing::Values(UploadCase{"Answered", {}, true},
                                         UploadCase{"SlowButAnswered", {.headerDelayMs = 20}, true},
                                         UploadCase{"ServerError", {.status = 500}, false},
                                         UploadCase{"Dropped", {.dropConnection = true}, false}));
