#include "DevServerTestSupport.h"

// The pages the app's configuration points at are served; others are not.
TEST_F(DevServerTest, ServesTheAppsWebPagesAsHtml) {
    for (const char* name : {"boligpriser?utm_source=app_ios&utm_medium=link", "app", "kampanje"}) {
        const Exchange page = get(QStringLiteral("pages/") + QLatin1String(name));
        EXPECT_EQ(page.status, 200) << name;
        EXPECT_TRUE(page.headers.value("content-type").startsWith("text/html")) << name;
        EXPECT_TRUE(page.body.contains("<h1>")) << name;
    }
    EXPECT_EQ(get(QStringLiteral("pages/ukjent")).status, 404);
}

// The campaign page links to the store page; the failing campaign address is a server error.
TEST_F(DevServerTest, ServesACampaignPageWithALinkAndAFailingCampaignAddress) {
    const Exchange campaign = get(QStringLiteral("pages/kampanje"));
    EXPECT_TRUE(campaign.body.contains("<a id=\"link\" href=\"/pages/app\">")) << campaign.body.constData();
    EXPECT_EQ(get(QStringLiteral("pages/app")).status, 200);

    const Exchange failing = get(QStringLiteral("pages/kampanje-feil"));
    EXPECT_EQ(failing.status, 500);
    EXPECT_TRUE(failing.headers.value("content-type").startsWith("text/html"));
}

// The app searches a copied number in its international form.
TEST_F(DevServerTest, FindsANumberInItsInternationalForm) {
    const QJsonObject hits = get(QStringLiteral("kvserver/api/v1/search/freetext?q=%2B4723723989")).json();
    const QJsonObject plain = get(QStringLiteral("kvserver/api/v1/search/freetext?q=23723989")).json();
    EXPECT_EQ(hits.value(QStringLiteral("resultCode")).toString(), QStringLiteral("SUCCESS"));
    EXPECT_NE(hits.value(QStringLiteral("suggestedType")).toString(), QStringLiteral("NONE"));
    EXPECT_EQ(hits.value(QStringLiteral("suggestedType")), plain.value(QStringLiteral("suggestedType")));
}
