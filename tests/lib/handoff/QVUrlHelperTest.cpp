/*
 * Checks the exact URLs that the hand-off helpers open for calls, text messages, e-mail and maps,
 * and what the probing helpers report for a given set of openable schemes. The fixture points the
 * web map base URL at a test host and installs a recording URL opener on the shared application.
 * As a result nothing leaves the process, and each test can read back the encoded URLs that were
 * opened. Parameterised cases are named after their name field by each suite's name generator.
 */
#include <gtest/gtest.h>

#include <functional>

#include "lib/QVExternalMaps.h"
#include "lib/QVUrlHelper.h"
#include "platform/ui/Application.h"
#include "support/TestEnvironment.h"

namespace {

class HandOffTest : public testing::Test {
protected:
    // The constants bundle replaces the web map base URL, which every web map URL in the
    // expectations below starts with.
    HandOffTest() {
        m_environment.useBundleWithConstants(
            {{QVUrlHelper::kWebMapUrlKey, QStringLiteral("https://kart.example/")}});
        ui::Application::shared().setUrlOpener(&m_opener);
    }
    // The shared application outlives the fixture while m_opener dies with it, so the opener is
    // cleared here.
    ~HandOffTest() override { ui::Application::shared().setUrlOpener(nullptr); }

    // URLs are compared in their encoded form, so a wrong or missing percent escape fails the
    // comparison.
    QStringList opened() const {
        QStringList urls;
        for (const QUrl& url : m_opener.opened())
            urls << QString::fromLatin1(url.toEncoded());
        return urls;
    }

    TestEnvironment m_environment;
    ui::RecordingUrlOpener m_opener;
};

struct OpenCase {
    const char* name;
    std::function<void()> action;
    const char* url;
};

class UrlHelperOpenTest : public HandOffTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(UrlHelperOpenTest, OpensExactlyThisUrl) {
    GetParam().action();
    EXPECT_EQ(opened(), QStringList{QString::fromLatin1(GetParam().url)});
}

// Telephone numbers keep "+" but have blanks, ";", "=" and "#" escaped. In an e-mail recipient
// "?", "&" and "=" are escaped, so query text cannot add recipients or a body, while "@" stays as
// it is. Subject and body are escaped fully, including "@", "/" and a newline as %0A, and a null
// recipient gives "mailto:?". The map page title is escaped, its own parentheses included, inside
// literal parentheses placed after the coordinates.
INSTANTIATE_TEST_SUITE_P(
    HandOffs, UrlHelperOpenTest,
    testing::Values(
        OpenCase{"CleanedNumber", [] { QVUrlHelper::callNumber(QStringLiteral("+4722334455")); },
                 "tel:+4722334455"},
        OpenCase{"NumberWithBlanks", [] { QVUrlHelper::callNumber(QStringLiteral("22 33 44 55")); },
                 "tel:22%2033%2044%2055"},
        OpenCase{"NumberWithExtension", [] { QVUrlHelper::callNumber(QStringLiteral("22334455;ext=1#")); },
                 "tel:22334455%3Bext%3D1%23"},
        OpenCase{"TextMessage", [] { QVUrlHelper::textMessageTo(QStringLiteral("4799887766")); },
                 "sms:4799887766"},
        OpenCase{"Email", [] { QVUrlHelper::sendEmail(QStringLiteral("ola.nordmann@example.no")); },
                 "mailto:ola.nordmann@example.no"},
        OpenCase{"EmailCannotAddRecipients",
                 [] { QVUrlHelper::sendEmail(QStringLiteral("ola@example.no?bcc=eve@example.com&body=x")); },
                 "mailto:ola@example.no%3Fbcc%3Deve@example.com%26body%3Dx"},
        OpenCase{"EmailWithSubjectAndBody",
                 [] {
                     QVUrlHelper::sendEmail(
                         QString(), QStringLiteral("Prøv 5775 & mer?"),
                         QStringLiteral("Se #1: 100% + gratis\nhttp://x.example/a?b=c&d=e"));
                 },
                 "mailto:?subject=Pr%C3%B8v%205775%20%26%20mer%3F"
                 "&body=Se%20%231%3A%20100%25%20%2B%20gratis%0Ahttp%3A%2F%2Fx.example%2Fa%3Fb%3Dc%26d%3De"},
        OpenCase{"EmailSubjectCannotAddHeaders",
                 [] {
                     QVUrlHelper::sendEmail(QStringLiteral("kari@example.no"),
                                            QStringLiteral("Hei&bcc=eve@example.com"), QStringLiteral("a=b"));
                 },
                 "mailto:kari@example.no?subject=Hei%26bcc%3Deve%40example.com&body=a%3Db"},
        OpenCase{"MapPageEscapesTheTitle",
                 [] {
                     QVUrlHelper::openMapWithLatitude(QStringLiteral("59.9139"), QStringLiteral("10.7522"),
                                                      QStringLiteral("Kari & Ola AS"));
                 },
                 "https://kart.example/maps?q=59.9139,10.7522(Kari%20%26%20Ola%20AS)&mrt=loc"},
        OpenCase{"MapPageTitleInUtf8",
                 [] {
                     QVUrlHelper::openMapWithLatitude(QStringLiteral("60.39"), QStringLiteral("5.32"),
                                                      QStringLiteral("Bjørn (nord)#2"));
                 },
                 "https://kart.example/maps?q=60.39,5.32(Bj%C3%B8rn%20%28nord%29%232)&mrt=loc"}),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

struct ProbeCase {
    QSet<QString> schemes;
    bool canCall;
    bool canText;
};

class UrlHelperProbeTest : public HandOffTest, public testing::WithParamInterface<ProbeCase> {};

// canCall follows the "tel" scheme and canText the "sms" scheme, and probing must not open
// anything.
TEST_P(UrlHelperProbeTest, CallsAndTextsOnlyWhereSomeAppOpensTheScheme) {
    m_opener.setSchemes(GetParam().schemes);
    EXPECT_EQ(QVUrlHelper::canCall(), GetParam().canCall);
    EXPECT_EQ(QVUrlHelper::canText(), GetParam().canText);
    EXPECT_TRUE(opened().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Schemes, UrlHelperProbeTest,
                         testing::Values(ProbeCase{{"https"}, false, false}, ProbeCase{{"tel"}, true, false},
                                         ProbeCase{{"tel", "sms"}, true, true}));

// A scheme that opens is not enough: "tel:22 33 44 55", with its blanks, is refused.
// "sms:22334455" is refused because only "tel" is openable here.
TEST_F(HandOffTest, ATextThatIsNoUrlCannotBeOpened) {
    m_opener.setSchemes({QStringLiteral("tel")});
    EXPECT_TRUE(QVUrlHelper::canOpenUrl(QStringLiteral("tel:22334455")));
    EXPECT_FALSE(QVUrlHelper::canOpenUrl(QStringLiteral("tel:22 33 44 55")));
    EXPECT_FALSE(QVUrlHelper::canOpenUrl(QStringLiteral("sms:22334455")));
}

// Latitude and longitude are QVariants so that the cases can mix numbers and numeric text, which
// must come out written the same way.
struct MapsCase {
    const char* name;
    bool mapsAppInstalled;
    bool directions;
    QVariant latitude;
    QVariant longitude;
    const char* url;
};

class ExternalMapsTest : public HandOffTest, public testing::WithParamInterface<MapsCase> {};

TEST_P(ExternalMapsTest, UsesTheMapsAppElseAWebPage) {
    const MapsCase& test = GetParam();
    // Making the "maps" scheme openable stands for an installed maps app; without it the helpers
    // fall back to the web page.
    if (test.mapsAppInstalled)
        m_opener.setSchemes({QStringLiteral("https"), QStringLiteral("maps")});
    const QString name = QStringLiteral("Kari & Ola AS");

    if (test.directions)
        QVExternalMaps::directionsWithLatitude(test.latitude, test.longitude, name);
    else
        QVExternalMaps::openWithLatitude(test.latitude, test.longitude, name);

    EXPECT_EQ(opened(), QStringList{QString::fromLatin1(test.url)});
}

// The web directions page leaves saddr empty and appends the escaped name after the coordinates,
// behind an encoded blank. The web point page matches the one from openMapWithLatitude. The app
// URLs carry the name in q instead of in parentheses, and app directions add dirflg=d and
// traffic=1.
INSTANTIATE_TEST_SUITE_P(
    Places, ExternalMapsTest,
    testing::Values(
        MapsCase{"DirectionsPage", false, true, 59.9139, 10.7522,
                 "https://kart.example/maps?saddr=&daddr=59.9139,10.7522%20(Kari%20%26%20Ola%20AS)"},
        MapsCase{"DirectionsPageFromTexts", false, true, QStringLiteral("-33.5"), QStringLiteral("-70.25"),
                 "https://kart.example/maps?saddr=&daddr=-33.5,-70.25%20(Kari%20%26%20Ola%20AS)"},
        MapsCase{"PointPage", false, false, QStringLiteral("59.9139"), 10.7522,
                 "https://kart.example/maps?q=59.9139,10.7522(Kari%20%26%20Ola%20AS)&mrt=loc"},
        MapsCase{"DirectionsApp", true, true, 59.9139, QStringLiteral("10.7522"),
                 "maps:?daddr=59.9139,10.7522&q=Kari%20%26%20Ola%20AS&dirflg=d&traffic=1"},
        MapsCase{"PointApp", true, false, 59.9139, 10.7522,
                 "maps:?ll=59.9139,10.7522&q=Kari%20%26%20Ola%20AS"}),
    [](const testing::TestParamInfo<MapsCase>& info) { return std::string(info.param.name); });

} // namespace
