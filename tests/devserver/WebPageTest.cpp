/*
 * Checks the web pages the development server serves under pages/. It covers the pages named by
 * the app's configuration and by the campaign reply, share pages that echo their decoded text, and
 * a campaign page with its failing twin. It also checks a search by a number in international
 * form. Most tests fetch a path with the fixture's get and check the status, content type and body
 * text.
 */
#include "DevServerTestSupport.h"

#include "client/config/Constants.h"
#include "lib/QVUrlHelper.h"

// The pages the app's configuration points at are served; others are not.
TEST_F(DevServerTest, ServesTheAppsWebPagesAsHtml) {
    for (const char* name : {"boligpriser?utm_source=app_ios&utm_medium=link", "app",
                             "endre/?utm_source=app_ios&utm_medium=link", "nettsted/om/bruk/", "nettsted/om/",
                             "kundeservice/", "kampanje"}) {
        const Exchange page = get(QStringLiteral("pages/") + QLatin1String(name));
        EXPECT_EQ(page.status, 200) << name;
        EXPECT_TRUE(page.headers.value("content-type").startsWith("text/html")) << name;
        EXPECT_TRUE(page.body.contains("<h1>")) << name;
    }
    EXPECT_EQ(get(QStringLiteral("pages/ukjent")).status, 404);
}

// Every page address in the app's configuration leads to a page here.
TEST_F(DevServerTest, ServesEveryPageTheAppsConfigurationNames) {
    // The configuration used with these tests must point every page at this host. Each address is
    // therefore cut down to its path and fetched from the test server.
    const QString host = QStringLiteral("http://127.0.0.1:5775/");
    const QString pages[] = {
        Constants::homesUrl(),
        Constants::appStoreUrl(),
        Constants::changeYourInfoUrl(),
        Constants::aboutServiceUrl(),
        Constants::about5775Url(),
        Constants::customerServiceUrl(),
        Constants::facebookShareUrl() + QStringLiteral("?u=hei"),
        Constants::twitterShareUrl() + QStringLiteral("?text=hei"),
        Constants::financialFiguresUrl() + QStringLiteral("informasjon-om-elektro-hansen-as-5200003"),
        QVUrlHelper::webMapBaseUrl() + QStringLiteral("maps?q=59.9,10.7(Elektro%20Hansen)&mrt=loc"),
        QVUrlHelper::webMapBaseUrl() + QStringLiteral("maps?saddr=&daddr=59.9,10.7%20(Elektro%20Hansen)")};
    for (const QString& page : pages) {
        // ASSERT stops at the first address outside the host, since its path could not be fetched
        // here.
        ASSERT_TRUE(page.startsWith(host)) << qPrintable(page);
        EXPECT_EQ(get(page.mid(host.size())).status, 200) << qPrintable(page);
    }
}

// The campaign of a search leads to the campaign page here, on phones and on tablets.
TEST_F(DevServerTest, ACampaignsAddressesLeadToItsPageHere) {
    const QJsonObject stunts = get(QStringLiteral("kvserver/api/v1/search/freetext?q=sommerfest"))
                                   .json()
                                   .value(QStringLiteral("stunts"))
                                   .toObject();
    for (const char* key : {"touchUrl", "tabletUrl"}) {
        const QString address = stunts.value(QLatin1String(key)).toString();
        ASSERT_TRUE(address.startsWith(m_baseUrl.toString() + "pages/kampanje?"))
            << key << ": " << qPrintable(address);
        // Cutting off the base URL leaves the relative pages/kampanje?... path that get expects.
        EXPECT_EQ(get(address.mid(m_baseUrl.toString().size())).status, 200) << key;
    }
}

// A share page shows the text it was given, decoded once; without one it refuses.
TEST_F(DevServerTest, SharePagesShowTheSharedText) {
    struct Case {
        const char* path;
        int status;
        const char* shown;
    };
    // Each query is decoded exactly once. %26 becomes &, which the HTML then escapes as &amp;, and
    // %0A becomes a newline. In 100%25%20%2B the %25 and %2B become % and + and are not decoded
    // again.
    const Case cases[] = {
        {"pages/socialnett/"
         "share.php?u=Pr%C3%B8v%205775%20%26%20mer%3F%0Ahttp%3A%2F%2Fa.example%2F%3Fb%3D1%23c",
         200, "Prøv 5775 &amp; mer?\nhttp://a.example/?b=1#c"},
        {"pages/mikroblogg/share?text=100%25%20%2B%20gratis", 200, "100% + gratis"},
        {"pages/mikroblogg/share", 400, ""},
    };
    for (const Case& c : cases) {
        const Exchange page = get(QString::fromLatin1(c.path));
        EXPECT_EQ(page.status, c.status) << c.path;
        // In the refused case shown is empty, so the 400 page must still hold an empty <p></p>.
        EXPECT_TRUE(page.body.contains(QByteArray("<p>") + c.shown + "</p>"))
            << c.path << page.body.constData();
    }
}

// The campaign page links to the store page; the failing campaign address is a server error.
TEST_F(DevServerTest, ServesACampaignPageWithALinkAndAFailingCampaignAddress) {
    const Exchange campaign = get(QStringLiteral("pages/kampanje"));
    // The link is relative to the site root, and the page it leads to must exist.
    EXPECT_TRUE(campaign.body.contains("<a id=\"link\" href=\"/pages/app\">")) << campaign.body.constData();
    EXPECT_EQ(get(QStringLiteral("pages/app")).status, 200);

    const Exchange failing = get(QStringLiteral("pages/kampanje-feil"));
    EXPECT_EQ(failing.status, 500);
    EXPECT_TRUE(failing.headers.value("content-type").startsWith("text/html"));
}

// The app searches a copied number in its international form.
TEST_F(DevServerTest, FindsANumberInItsInternationalForm) {
    // %2B decodes to +, so the first query is the plain number with +47 in front.
    const QJsonObject hits = get(QStringLiteral("kvserver/api/v1/search/freetext?q=%2B4723723989")).json();
    const QJsonObject plain = get(QStringLiteral("kvserver/api/v1/search/freetext?q=23723989")).json();
    EXPECT_EQ(hits.value(QStringLiteral("resultCode")).toString(), QStringLiteral("SUCCESS"));
    EXPECT_NE(hits.value(QStringLiteral("suggestedType")).toString(), QStringLiteral("NONE"));
    EXPECT_EQ(hits.value(QStringLiteral("suggestedType")), plain.value(QStringLiteral("suggestedType")));
}
