/*
 * Checks that the blocking QVHttpRequest, whose execute() returns the filled response, reports the
 * right result from a local DevServer. The cases are a plain and a gzipped success, an error
 * status, two upgrade replies and a dropped connection. Each case names the fault to push, the
 * status the response must report and whether a transport error is expected. Successful replies
 * must also parse to JSON holding resultCode, and the activity indicator must be off afterwards.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QThread>

#include "devserver/DevServer.h"
#include "platform/ui/Application.h"

#include "lib/QVHttpReplyReader.h"
#include "lib/QVHttpRequest.h"
#include "support/EventLoop.h"

using devserver::Fault;

namespace {

// The blocking exchange runs on a thread of its own while the test's event loop serves it.
QVHttpResponse executeOnWorkerThread(const QVUrlRequest& request) {
    QVHttpResponse response;
    // The request is copied into the thread while response is captured by reference; this holds
    // because the helper waits for the thread to finish before returning the response.
    std::unique_ptr<QThread> worker(QThread::create(
        [&response, request] { response = QVHttpRequest::requestWithRequest(request).execute(); }));
    worker->start();
    EXPECT_TRUE(processEventsUntil([&] { return worker->isFinished(); }));
    return response;
}

struct BlockingCase {
    const char* name;
    Fault fault;
    qint64 status;
    bool transportError;
};

class QVHttpRequestTest : public testing::TestWithParam<BlockingCase> {
protected:
    void SetUp() override { ASSERT_TRUE(m_server.listen(0)); }

    devserver::DevServer m_server;
};

} // namespace

TEST_P(QVHttpRequestTest, FillsTheResponse) {
    m_server.pushFault(GetParam().fault);
    QVUrlRequest request(m_server.baseUrl().resolved(QUrl("kvserver/api/v1/telemarketing/latest")));
    request.setValue("gzip", "Accept-Encoding");
    const QVHttpResponse response = executeOnWorkerThread(request);

    EXPECT_EQ(response.statusCode(), GetParam().status);
    EXPECT_EQ(bool(response.error()), GetParam().transportError);
    if (!GetParam().transportError) {
        EXPECT_TRUE(response.parseJSONBodyToDictionary().toMap().contains("resultCode"));
    }
    EXPECT_FALSE(ui::Application::shared().isNetworkActivityIndicatorVisible());
}

// With the X-Client-Upgrade header, "force" on a 403 is reported as status 1002 and "warn" on a
// 500 as 1003, in place of the server's status and with no transport error. A dropped connection
// reports status 0 together with an error.
INSTANTIATE_TEST_SUITE_P(
    Replies, QVHttpRequestTest,
    testing::Values(
        BlockingCase{"Success", Fault{}, 200, false}, BlockingCase{"Gzip", Fault{.gzip = true}, 200, false},
        BlockingCase{"Unauthorized", Fault{.status = 401}, 401, false},
        BlockingCase{"ForcedUpgrade", Fault{.status = 403, .headers = {{"X-Client-Upgrade", "force"}}}, 1002,
                     false},
        BlockingCase{"SuggestedUpgrade", Fault{.status = 500, .headers = {{"X-Client-Upgrade", "warn"}}},
                     1003, false},
        BlockingCase{"Dropped", Fault{.dropConnection = true}, 0, true}),
    [](const testing::TestParamInfo<BlockingCase>& info) { return std::string(info.param.name); });
