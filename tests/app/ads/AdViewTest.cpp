/*
 * Tests AdView, which wraps ad HTML in a fixed page with no margins and shows it in a web view it
 * owns. The load fixture declares the recording web engine factory before adView, so the factory
 * exists when adView builds its web view. For the fixture's lifetime the recording URL opener sits
 * on the shared Application, so browser hand-offs are recorded instead of performed. The
 * navigation cases then ask the fake engine whether a load may go ahead.
 */
#include <gtest/gtest.h>

#include "app/ads/AdView.h"
#include "platform/ui/Application.h"
#include "platform/ui/RecordingWebEngineFactory.h"

namespace {

const char* const kPageStart = "<html><head><style>body { margin: 0; padding: 0; }</style></head><body>";
const char* const kPageEnd = "</body></html>";

TEST(AdViewTest, WrapsTheAdInAPageWithoutMarginsAndKeepsItsTextAsItStands) {
    // The second string holds percent signs and format-like sequences, and the empty string gives
    // just the head and tail. Both must come through unchanged, so the ad text is joined as it
    // stands and never formatted.
    for (const char* html : {"<a href=\"https://annonse.example/\"><img src=\"banner.png\"></a>",
                             "Rabatt 50%@ i dag, %d kroner, %s igjen", ""}) {
        EXPECT_EQ(AdView::injectHtmlTagsAndNoPadding(QString::fromUtf8(html)),
                  QLatin1String(kPageStart) + QString::fromUtf8(html) + QLatin1String(kPageEnd))
            << html;
    }
}

class AdViewLoadTest : public testing::Test {
protected:
    AdViewLoadTest() { ui::Application::shared().setUrlOpener(&opener); }
    ~AdViewLoadTest() override { ui::Application::shared().setUrlOpener(nullptr); }

    ui::RecordingWebEngineFactory engines;
    // The opener accepts tel, so when the tel case is not opened, the limit to http and https
    // comes from AdView itself.
    ui::RecordingUrlOpener opener{{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("tel")}};
    AdView adView{QStringLiteral("<b>Annonse</b>"), QSizeF(320, 50)};
};

TEST_F(AdViewLoadTest, ShowsTheAdInAClearWebViewOfItsSizeWithoutABaseAddress) {
    ui::WebView* webView = adView.webView();
    EXPECT_EQ(adView.frame(), QRectF(0, 0, 320, 50));
    ASSERT_NE(webView, nullptr);
    EXPECT_EQ(webView->superview(), &adView);
    EXPECT_EQ(webView->frame(), QRectF(0, 0, 320, 50));
    EXPECT_FALSE(webView->isOpaque());
    EXPECT_TRUE(engines.lastEngine()->isTransparent());
    EXPECT_FALSE(webView->bounces());
    EXPECT_FALSE(webView->backgroundColor().isValid());
    EXPECT_EQ(webView->autoresizingMask(), unsigned(ui::FlexibleWidth | ui::FlexibleHeight));
    EXPECT_FALSE(webView->scrollsToTop());
    EXPECT_EQ(webView->delegate(), &adView);

    ASSERT_EQ(engines.lastEngine()->htmlLoads().size(), 1);
    EXPECT_EQ(engines.lastEngine()->htmlLoads()[0].html,
              QLatin1String(kPageStart) + QStringLiteral("<b>Annonse</b>") + QLatin1String(kPageEnd));
    EXPECT_TRUE(engines.lastEngine()->htmlLoads()[0].baseUrl.isEmpty());
}

struct NavigationCase {
    ui::WebViewNavigationType type;
    const char* url;
    bool allowed;
    bool opened;
};

class AdViewNavigationTest : public AdViewLoadTest, public testing::WithParamInterface<NavigationCase> {};

// A tapped link leaves for the browser, and only when it is a web page; everything else loads in place.
TEST_P(AdViewNavigationTest, ATappedWebLinkOpensInTheBrowserAndOtherLoadsGoAhead) {
    const QUrl url(QString::fromLatin1(GetParam().url));
    // navigate returns whether the engine lets the load go ahead inside the web view.
    EXPECT_EQ(engines.lastEngine()->navigate(url, GetParam().type), GetParam().allowed);
    EXPECT_EQ(opener.opened(), GetParam().opened ? QList<QUrl>{url} : QList<QUrl>{});
}

// Clicked links never load in place, and only http and https reach the opener. Every other
// navigation type loads in place without opening anything.
INSTANTIATE_TEST_SUITE_P(
    , AdViewNavigationTest,
    testing::Values(
        NavigationCase{ui::WebViewNavigationType::LinkClicked, "https://annonse.example/tilbud", false, true},
        NavigationCase{ui::WebViewNavigationType::LinkClicked, "http://annonse.example/", false, true},
        NavigationCase{ui::WebViewNavigationType::LinkClicked, "javascript:alert(1)", false, false},
        NavigationCase{ui::WebViewNavigationType::LinkClicked, "tel:23723989", false, false},
        NavigationCase{ui::WebViewNavigationType::LinkClicked, "file:///etc/passwd", false, false},
        NavigationCase{ui::WebViewNavigationType::Other, "https://annonse.example/bilde", true, false},
        NavigationCase{ui::WebViewNavigationType::Other, "about:blank", true, false},
        NavigationCase{ui::WebViewNavigationType::FormSubmitted, "https://annonse.example/", true, false},
        NavigationCase{ui::WebViewNavigationType::Reload, "https://annonse.example/", true, false}));

} // namespace
