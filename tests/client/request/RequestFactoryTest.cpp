/*
 * Checks how RequestFactory builds requests against the base URL from the bundle's constants.
 * Every URL gets the device's client id appended, requests carry the standard headers and timeout,
 * a body makes a JSON POST, and isServiceUrl accepts only URLs on the base URL's scheme, host and
 * port. The fixture sets up the bundle and stores a known id under kUuidKey before each test, so
 * the expected URLs can be filled in with that id.
 */
#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.h"

#include "client/config/Constants.h"
#include "client/request/RequestFactory.h"
#include "support/TestEnvironment.h"

namespace {

// Stored as the installation id, so the appended client-id value is known in advance.
const QString kDeviceUuid = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");

class RequestFactoryTest : public testing::Test {
protected:
    // Both are set before any request is built, so the factory sees this base URL and this id.
    RequestFactoryTest() {
        m_environment.useBundleWithConstants({{"BaseURL", "http://127.0.0.1:5775/"}});
        foundation::UserDefaults::standard().setString(QStringLiteral("kUuidKey"), kDeviceUuid);
    }

    TestEnvironment m_environment;
};

struct UrlCase {
    const char* relativeUrl;
    const char* url;
};

class RequestUrlTest : public RequestFactoryTest, public testing::WithParamInterface<UrlCase> {};

} // namespace

TEST_P(RequestUrlTest, AppendsTheClientIdLast) {
    // std::nullopt as data means no body, so the request is a GET.
    const QVUrlRequest request = RequestFactory::requestWithData(std::nullopt, GetParam().relativeUrl);
    // The %1 in the expected URL is filled with the stored id. Encoded forms are compared, so
    // escapes such as %20 and %26 must come through untouched.
    EXPECT_EQ(request.url().toEncoded(), QString(GetParam().url).arg(kDeviceUuid).toUtf8());
    EXPECT_EQ(request.httpMethod(), "GET");
    EXPECT_TRUE(request.httpBody().isEmpty());
}

// The id goes last, after & when a query exists and after ? otherwise. An existing client-id is
// not replaced but followed by a second one. An absolute URL keeps its own host and still gets the
// id.
INSTANTIATE_TEST_SUITE_P(
    Paths, RequestUrlTest,
    testing::Values(
        UrlCase{"kvserver/api/v1/telemarketing/latest",
                "http://127.0.0.1:5775/kvserver/api/v1/telemarketing/latest?client-id=%1"},
        UrlCase{"kvserver/api/v1/search/freetext?q=Ola%20Nordmann%26co",
                "http://127.0.0.1:5775/kvserver/api/v1/search/freetext?q=Ola%20Nordmann%26co&client-id=%1"},
        UrlCase{"kvserver/api/v1/search/freetext?q=x&client-id=OLD",
                "http://127.0.0.1:5775/kvserver/api/v1/search/freetext?q=x&client-id=OLD&client-id=%1"},
        UrlCase{"http://elsewhere.example.com/next?page=2",
                "http://elsewhere.example.com/next?page=2&client-id=%1"}));

TEST_F(RequestFactoryTest, StandardHeadersAndTimeout) {
    // A request from a path gets the same User-Agent that Constants builds, gzip encoding, and the
    // 30 second timeout.
    const QVUrlRequest request =
        RequestFactory::requestWithPath(QStringLiteral("kvserver/api/v1/search/details/1"));
    EXPECT_EQ(request.valueForHttpHeaderField("User-Agent"), Constants::userAgent().toUtf8());
    EXPECT_EQ(request.valueForHttpHeaderField("Accept-Encoding"), "gzip");
    EXPECT_EQ(request.timeoutInterval(), 30.0);
}

TEST_F(RequestFactoryTest, BodyMakesAPostOfJson) {
    const QVUrlRequest request =
        RequestFactory::requestWithData(QVariantMap{{"events", QVariantList{QVariantMap{{"type", "call"}}}}},
                                        QStringLiteral("kvserver/api/v1/x"));
    EXPECT_EQ(request.httpMethod(), "POST");
    // The map is written as compact JSON, and Content-Length is its byte count.
    EXPECT_EQ(request.httpBody(), R"({"events":[{"type":"call"}]})");
    EXPECT_EQ(request.valueForHttpHeaderField("Content-Type"), "application/json;charset=UTF-8");
    EXPECT_EQ(request.valueForHttpHeaderField("Content-Length"),
              QByteArray::number(request.httpBody().size()));

    // An empty map is still a body: it gives a POST of {} with length 2, while no data at all
    // gives a GET.
    const QVUrlRequest empty =
        RequestFactory::requestWithData(QVariantMap(), QStringLiteral("kvserver/api/v1/x"));
    EXPECT_EQ(empty.httpMethod(), "POST");
    EXPECT_EQ(empty.httpBody(), "{}");
    EXPECT_EQ(empty.valueForHttpHeaderField("Content-Length"), "2");
}

struct ServiceUrlCase {
    const char* url;
    bool isService;
};

class ServiceUrlTest : public RequestFactoryTest, public testing::WithParamInterface<ServiceUrlCase> {};

TEST_P(ServiceUrlTest, OnlyTheBaseUrlsSchemeHostAndPort) {
    // Scheme case is ignored. A different port, scheme or host, a missing port, a file URL and a
    // URL with no host are all rejected.
    EXPECT_EQ(RequestFactory::isServiceUrl(QUrl(GetParam().url)), GetParam().isService);
}

INSTANTIATE_TEST_SUITE_P(Urls, ServiceUrlTest,
                         testing::Values(ServiceUrlCase{"http://127.0.0.1:5775/kvserver/api/v1/x?a=b", true},
                                         ServiceUrlCase{"HTTP://127.0.0.1:5775/other/path", true},
                                         ServiceUrlCase{"http://127.0.0.1:5776/kvserver/api/v1/x", false},
                                         ServiceUrlCase{"https://127.0.0.1:5775/kvserver/api/v1/x", false},
                                         ServiceUrlCase{"http://evil.example.com:5775/kvserver", false},
                                         ServiceUrlCase{"http://127.0.0.1/kvserver", false},
                                         ServiceUrlCase{"file:///etc/passwd", false},
                                         ServiceUrlCase{"http:kvserver", false}));

// An explicit 443 matches an https base URL that gives no port, as both are the default port.
// Plain http or port 8443 does not match.
TEST(ServiceUrlDefaultPortTest, ComparesDefaultPorts) {
    TestEnvironment environment;
    environment.useBundleWithConstants({{"BaseURL", "https://api.example.com/"}});
    EXPECT_TRUE(RequestFactory::isServiceUrl(QUrl("https://api.example.com:443/x")));
    EXPECT_FALSE(RequestFactory::isServiceUrl(QUrl("http://api.example.com/x")));
    EXPECT_FALSE(RequestFactory::isServiceUrl(QUrl("https://api.example.com:8443/x")));
}
