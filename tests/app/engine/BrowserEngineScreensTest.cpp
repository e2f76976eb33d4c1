// The campaign screen and the HTML ad with the real browser engine, against the stand-in service.

#include <gtest/gtest.h>

#include <QWebEnginePage>
#include <QWebEngineView>

#include "app/ads/AdView.h"
#include "app/campaign/CampaignScreenTest.h"
#include "devserver/DevServer.h"
#include "platform/foundation/Strings.h"
#include "support/EventLoop.h"

namespace {

class BrowserEngineScreensTest : public CampaignScreenTest {
protected:
    // With port 0 the system picks the port, so page() builds addresses from baseUrl instead of a
    // fixed port.
    BrowserEngineScreensTest() { EXPECT_TRUE(server.listen(0)); }

    QString page(const char* name) const {
        // The name is resolved under "pages/" against the server's base URL; for example
        // "kampanje" becomes the base address followed by pages/kampanje.
        return server.baseUrl().resolved(QUrl(QStringLiteral("pages/") + QLatin1String(name))).toString();
    }
    static QWebEnginePage* enginePage(ui::WebView* webView) {
        // The engine view is looked up among the web view's children. The result is null when
        // there is none, so callers assert on it.
        auto* view = webView->findChild<QWebEngineView*>();
        return view ? view->page() : nullptr;
    }
    // The one alert on screen, when it has no buttons (the spinner) or has them (the error alert).
    static bool isAlertShown(bool withButtons) {
        const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
        // This is true only when exactly one dialog is shown and whether it has buttons matches
        // withButtons.
        return shown.size() == 1 && (shown[0]->numberOfButtons() > 0) == withButtons;
    }
    // Lets a dismissed alert finish closing.
    void settle() {
        // The fixture's clock moves forward 1000 ms, then pending events are processed once.
        clock.clock.advance(1000);
        QCoreApplication::processEvents();
    }

    devserver::DevServer server;
};

TEST_F(BrowserEngineScreensTest, TheCampaignPageLoadsAfreshUnderASpinnerAndItsLinkIsNotFollowed) {
    // The page's headers come late, so the spinner shows for a while.
    server.pushFault({.headerDelayMs = 300, .pathPrefix = QStringLiteral("/pages/kampanje")});
    StuntResultController* screen = open(page("kampanje"));

    // An alert with no buttons is the spinner.
    ASSERT_TRUE(processEventsUntil([] { return isAlertShown(false); }));
    EXPECT_EQ(shownAlert()->message(),
              foundation::Strings::localized(QStringLiteral("RetrievingResultText")));
    ASSERT_TRUE(
        processEventsUntil([screen] { return !screen->webView()->isLoading() && !screen->alertView(); }));
    settle();
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_TRUE(isScreenOpen());
    // Exactly one request shows the page was loaded once.
    ASSERT_EQ(server.requestCount(QStringLiteral("/pages/kampanje")), 1);
    const devserver::RecordedRequest request = server.requests().first();
    // The no-cache header shows the page was fetched afresh rather than served from a cache.
    EXPECT_EQ(request.headers.value("cache-control"), QByteArray("no-cache"));

    QWebEnginePage* engine = enginePage(screen->webView());
    ASSERT_NE(engine, nullptr);
    // The link inside the page is clicked through JavaScript. The 1000 ms that follow give any
    // navigation time to happen.
    engine->runJavaScript(QStringLiteral("document.getElementById('link').click()"));
    processEventsFor(1000);
    // No request reached the link's target, and the engine still shows the campaign page.
    EXPECT_EQ(server.requestCount(QStringLiteral("/pages/app")), 0);
    EXPECT_EQ(engine->url(), QUrl(page("kampanje")));
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
}

TEST_F(BrowserEngineScreensTest, AFailingCampaignAddressShowsTheErrorAlertAndClosingItClosesTheScreen) {
    // There are two ways to fail. "kampanje-feil" runs with no fault pushed, while "kampanje" has
    // its connection dropped.
    for (const char* name : {"kampanje-feil", "kampanje"}) {
        if (QLatin1String(name) == QLatin1String("kampanje"))
            server.pushFault({.dropConnection = true, .pathPrefix = QStringLiteral("/pages/kampanje")});
        open(page(name));

        ASSERT_TRUE(processEventsUntil([] { return isAlertShown(true); })) << name;
        AlertView* error = shownAlert();
        EXPECT_FALSE(error->message().isEmpty()) << name;
        EXPECT_EQ(buttonTitles(error), QStringList{foundation::Strings::localized(QStringLiteral("Close"))})
            << name;
        EXPECT_TRUE(isScreenOpen()) << name;

        // Closing the error alert closes the screen too. The settle that follows lets the alert
        // finish closing before the next round opens a screen.
        closeAlert(error);
        EXPECT_FALSE(isScreenOpen()) << name;
        settle();
    }
}

TEST_F(BrowserEngineScreensTest, ATappedLinkInAnAdOpensInTheBrowserAndTheAdStays) {
    // The ad's HTML is a single link to the server's app page, laid out at 320 by 50.
    AdView adView(QStringLiteral("<a id=\"ad\" href=\"%1\">Tilbud</a>").arg(page("app")), QSizeF(320, 50));
    QWebEnginePage* engine = enginePage(adView.webView());
    ASSERT_NE(engine, nullptr);
    bool loaded = false;
    // loaded becomes true only when loadFinished reports success. Waiting for it keeps the click
    // from running before the link exists.
    QObject::connect(engine, &QWebEnginePage::loadFinished, engine, [&loaded](bool ok) { loaded = ok; });
    ASSERT_TRUE(processEventsUntil([&loaded] { return loaded; }));

    engine->runJavaScript(QStringLiteral("document.getElementById('ad').click()"));
    // opener records the URLs opened outside the app. The test expects exactly the link's address
    // and no request for it from the ad's engine.
    ASSERT_TRUE(processEventsUntil([this] { return !opener.opened().isEmpty(); }));
    EXPECT_EQ(opener.opened(), QList<QUrl>{QUrl(page("app"))});
    EXPECT_EQ(server.requestCount(QStringLiteral("/pages/app")), 0);
}

} // namespace
