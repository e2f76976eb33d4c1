/*
 * Checks WebView against a recording engine. The factory hands out engines that record requests,
 * HTML loads, stops and transparency, and that let the test play back load start, finish, failure
 * and navigations. A recording delegate keeps every callback and answers navigation questions,
 * while a ManualClockScope drives the load time-out without real waiting. Further tests cover the
 * web-address check, the mapping of QWebEnginePage navigation types and the cache headers
 * BrowserEngine puts on HTTP requests.
 */
#include <gtest/gtest.h>

#include <QWebEngineHttpRequest>

#include "platform/foundation/ManualClock.h"
#include "platform/browser/BrowserEngine.h"
#include "platform/browser/NavigationDecidingPage.h"
#include "platform/ui/RecordingWebEngineFactory.h"
#include "platform/ui/WebView.h"

namespace ui {
namespace {

// Keeps what the web view tells it, and answers navigations as the test sets.
class RecordingWebViewDelegate final : public QObject, public WebViewDelegate {
    Q_OBJECT

public:
    // Keeps the request and type of each question and returns the answer the test set beforehand.
    bool webViewShouldStartLoad(WebView* /*webView*/, const UrlRequest& request,
                                WebViewNavigationType navigationType) override {
        asked.append({request, navigationType});
        return allowNavigation;
    }
    void webViewDidStartLoad(WebView* /*webView*/) override { events.append(QStringLiteral("start")); }
    void webViewDidFinishLoad(WebView* /*webView*/) override { events.append(QStringLiteral("finish")); }
    void webViewDidFailLoad(WebView* /*webView*/, const foundation::Error& error) override {
        events.append(QStringLiteral("fail"));
        errors.append(error);
    }

    // Answer given to every navigation question; true until a test changes it.
    bool allowNavigation = true;
    QList<QPair<UrlRequest, WebViewNavigationType>> asked;
    QStringList events;
    QList<foundation::Error> errors;
};

class WebViewTest : public testing::Test {
protected:
    // Attaching the delegate in the constructor means every test sees callbacks from the first
    // load on.
    WebViewTest() { webView.setDelegate(&delegate); }

    RecordingWebEngine* engine() const { return engines.lastEngine(); }

    // The 15 is the time-out in seconds: the time-out test sees the load fail only once 15000
    // milliseconds have passed. Its cache policy is also what the delegate sees on later
    // navigations.
    const UrlRequest pageRequest{QUrl(QStringLiteral("https://kampanje.example/side")),
                                 UrlRequestCachePolicy::ReloadIgnoringLocalAndRemoteCacheData, 15};
    // Declared before webView, so the clock, factory and delegate are built before it and
    // destroyed after it.
    foundation::ManualClockScope clock;
    RecordingWebEngineFactory engines;
    RecordingWebViewDelegate delegate;
    WebView webView{QRectF(0, 0, 320, 480)};
};

struct NavigationCase {
    WebViewNavigationType type;
    bool delegateAllows;
};

class WebViewNavigationTest : public WebViewTest, public testing::WithParamInterface<NavigationCase> {};

TEST_P(WebViewNavigationTest, TheDelegateDecidesEachNavigationWithItsTypeAndAddress) {
    // A page is loaded first, so the navigation request can carry that page request's cache
    // policy.
    webView.loadRequest(pageRequest);
    delegate.allowNavigation = GetParam().delegateAllows;
    const QUrl target(QStringLiteral("https://kampanje.example/neste"));

    // navigate returns whether the engine may go on, which must equal the delegate's answer.
    EXPECT_EQ(engine()->navigate(target, GetParam().type), GetParam().delegateAllows);

    // Exactly one question per navigation, carrying the target address, the loaded page's cache
    // policy and the unchanged type.
    ASSERT_EQ(delegate.asked.size(), 1);
    EXPECT_EQ(delegate.asked[0].first.url, target);
    EXPECT_EQ(delegate.asked[0].first.cachePolicy, pageRequest.cachePolicy);
    EXPECT_EQ(delegate.asked[0].second, GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(, WebViewNavigationTest,
                         testing::Values(NavigationCase{WebViewNavigationType::LinkClicked, false},
                                         NavigationCase{WebViewNavigationType::LinkClicked, true},
                                         NavigationCase{WebViewNavigationType::FormSubmitted, false},
                                         NavigationCase{WebViewNavigationType::Other, true}));

TEST_F(WebViewTest, WithoutADelegateEveryNavigationGoesAhead) {
    // With no delegate there is nobody to refuse, so the navigation goes ahead.
    webView.setDelegate(nullptr);
    EXPECT_TRUE(
        engine()->navigate(QUrl(QStringLiteral("https://a.example/")), WebViewNavigationType::LinkClicked));
}

TEST_F(WebViewTest, TellsTheDelegateWhenALoadStartsAndEnds) {
    webView.loadRequest(pageRequest);
    // loadRequest passes the request to the engine unchanged and keeps it as webView.request().
    ASSERT_EQ(engine()->requests(), QList<UrlRequest>{pageRequest});
    EXPECT_EQ(webView.request(), pageRequest);

    // isLoading follows the engine's start and finish reports.
    engine()->startLoad();
    EXPECT_TRUE(webView.isLoading());
    engine()->finishLoad();
    EXPECT_FALSE(webView.isLoading());

    // A failure reaches the delegate with the engine's error unchanged.
    const foundation::Error refused(BrowserEngine::kErrorDomain, -102);
    webView.loadRequest(pageRequest);
    engine()->startLoad();
    engine()->failLoad(refused);

    EXPECT_EQ(delegate.events, QStringList({"start", "finish", "start", "fail"}));
    EXPECT_EQ(delegate.errors, QList<foundation::Error>{refused});
}

TEST_F(WebViewTest, ALoadThatOutlastsItsTimeOutIsStoppedAndFails) {
    webView.loadRequest(pageRequest);
    engine()->startLoad();
    // One millisecond short of the 15-second time-out, nothing has failed yet.
    clock.clock.advance(14999);
    EXPECT_TRUE(delegate.errors.isEmpty());

    // At 15000 ms the web view stops the engine once, ends loading and reports its own time-out
    // error in place of an engine error.
    clock.clock.advance(1);
    ASSERT_EQ(delegate.errors.size(), 1);
    EXPECT_EQ(delegate.errors[0].domain(), WebView::kErrorDomain);
    EXPECT_EQ(delegate.errors[0].code(), WebView::kTimedOutErrorCode);
    EXPECT_EQ(engine()->stops(), 1);
    EXPECT_FALSE(webView.isLoading());

    // What the stopped engine reports afterwards is not told again.
    engine()->failLoad(foundation::Error(BrowserEngine::kErrorDomain, -3));
    engine()->finishLoad();
    EXPECT_EQ(delegate.events, QStringList({"start", "fail"}));
}

TEST_F(WebViewTest, ALoadThatEndsInTimeNeverTimesOut) {
    webView.loadRequest(pageRequest);
    engine()->startLoad();
    engine()->finishLoad();
    // Far past the 15-second limit: finishing in time must cancel the time-out, so nothing is
    // stopped or failed.
    clock.clock.advance(60000);
    EXPECT_EQ(delegate.events, QStringList({"start", "finish"}));
    EXPECT_EQ(engine()->stops(), 0);
}

TEST_F(WebViewTest, LoadsAnHtmlTextWithItsBaseAddressAndNoTimeOut) {
    // An empty base address is passed on unchanged.
    webView.loadHTMLString(QStringLiteral("<p>Reklame</p>"), QUrl());
    ASSERT_EQ(engine()->htmlLoads().size(), 1);
    EXPECT_EQ(engine()->htmlLoads()[0].html, QStringLiteral("<p>Reklame</p>"));
    EXPECT_TRUE(engine()->htmlLoads()[0].baseUrl.isEmpty());
    engine()->startLoad();
    // HTML text gets no time-out: even 600 seconds after start no failure arrives, and only start
    // is reported.
    clock.clock.advance(600000);
    EXPECT_EQ(delegate.events, QStringList({"start"}));
}

TEST_F(WebViewTest, AViewThatIsNotOpaqueHasATransparentPage) {
    // Opacity maps straight to the engine page's transparency, in both directions.
    webView.setOpaque(false);
    EXPECT_TRUE(engine()->isTransparent());
    webView.setOpaque(true);
    EXPECT_FALSE(engine()->isTransparent());
}

TEST(WebViewAddressTest, OnlyWebAddressesCount) {
    const struct {
        const char* url;
        bool web;
    } cases[] = {
        {"http://www.example.no/side", true},
        {"https://www.example.no/", true},
        {"HTTPS://www.example.no/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"tel:23723989", false},
        {"data:text/html,<p>x</p>", false},
        {"http:///utenvert", false},
        {"", false},
    };
    // Only http and https count, whatever their case, and they also need a host. File, javascript,
    // tel and data addresses, an http address without a host and an empty string are all refused.
    for (const auto& c : cases)
        EXPECT_EQ(WebView::isWebAddress(QUrl(QString::fromLatin1(c.url))), c.web) << c.url;
}

TEST(BrowserEngineTest, TellsTheEnginesNavigationsAsTheWebViewsTypes) {
    const struct {
        QWebEnginePage::NavigationType engine;
        WebViewNavigationType webView;
    } cases[] = {
        {QWebEnginePage::NavigationTypeLinkClicked, WebViewNavigationType::LinkClicked},
        {QWebEnginePage::NavigationTypeFormSubmitted, WebViewNavigationType::FormSubmitted},
        {QWebEnginePage::NavigationTypeBackForward, WebViewNavigationType::BackForward},
        {QWebEnginePage::NavigationTypeReload, WebViewNavigationType::Reload},
        {QWebEnginePage::NavigationTypeTyped, WebViewNavigationType::Other},
        {QWebEnginePage::NavigationTypeRedirect, WebViewNavigationType::Other},
        {QWebEnginePage::NavigationTypeOther, WebViewNavigationType::Other},
    };
    // Link, form, back-forward and reload map one to one; typed, redirect and other navigations
    // all become Other.
    for (const auto& c : cases)
        EXPECT_EQ(NavigationDecidingPage::navigationType(c.engine), c.webView) << int(c.engine);
}

TEST(BrowserEngineTest, ARequestThatIgnoresCachedDataAsksEveryCacheToFetchAfresh) {
    const QUrl url(QStringLiteral("https://kampanje.example/"));
    const QWebEngineHttpRequest fresh =
        BrowserEngine::httpRequest({url, UrlRequestCachePolicy::ReloadIgnoringLocalAndRemoteCacheData, 15});
    EXPECT_EQ(fresh.url(), url);
    EXPECT_EQ(fresh.header("Cache-Control"), QByteArray("no-cache"));
    EXPECT_EQ(fresh.header("Pragma"), QByteArray("no-cache"));

    // The protocol's own cache policy adds no Cache-Control header.
    const QWebEngineHttpRequest cached =
        BrowserEngine::httpRequest({url, UrlRequestCachePolicy::UseProtocolCachePolicy, 15});
    EXPECT_FALSE(cached.hasHeader("Cache-Control"));
}

} // namespace
} // namespace ui

#include "WebViewTest.moc"
