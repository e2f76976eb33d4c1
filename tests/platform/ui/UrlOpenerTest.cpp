#include <gtest/gtest.h>

#include <QWidget>

#include "platform/foundation/Log.h"
#include "platform/ui/HandsetUrlOpener.h"
#include "platform/ui/UrlOpener.h"
#include "platform/ui/XdgSchemeHandlers.h"
#include "support/BareDesktop.h"
#include "support/HookScope.h"
#include "support/LogCapture.h"
#include "support/MessageCapture.h"

namespace ui {
namespace {

// A launch text that no QUrl holds: "geo" reads as its host, and the rest as no port.
const QString kTomTomText =
    QStringLiteral("tomtomhome://geo:action=navigateto&lat=59.926877&long=10.956966&name=Emil%20Hansen");

TEST(XdgSchemeHandlersTest, ASchemeCountsWhenADesktopFileHandlesIt) {
    BareDesktop xdg;
    xdg.write("XDG_CONFIG_HOME", "mimeapps.list",
              "[Default Applications]\nx-scheme-handler/tel=dialer.desktop\nx-scheme-handler/empty=\n"
              "[Removed Associations]\nx-scheme-handler/sms=messages.desktop\n");
    xdg.write("XDG_DATA_DIRS", "applications/mimeinfo.cache",
              "[MIME Cache]\nx-scheme-handler/navigon=navigon.desktop;\n");
    xdg.write("XDG_DATA_HOME", "applications/mimeapps.list",
              "[Added Associations]\nx-scheme-handler/fb=social.desktop;\n");

    EXPECT_TRUE(XdgSchemeHandlers::hasHandler(QStringLiteral("tel")));
    EXPECT_TRUE(XdgSchemeHandlers::hasHandler(QStringLiteral("navigon")));
    EXPECT_TRUE(XdgSchemeHandlers::hasHandler(QStringLiteral("fb")));
    EXPECT_FALSE(XdgSchemeHandlers::hasHandler(QStringLiteral("sms")));
    EXPECT_FALSE(XdgSchemeHandlers::hasHandler(QStringLiteral("empty")));
    EXPECT_FALSE(XdgSchemeHandlers::hasHandler(QString()));

    // A web page or an e-mail too opens only where an application is registered for it.
    DesktopUrlOpener desktop;
    EXPECT_TRUE(desktop.canOpenURL(QUrl(QStringLiteral("tel:+4722334455"))));
    EXPECT_FALSE(desktop.canOpenURL(QUrl(QStringLiteral("sms:123"))));
    EXPECT_FALSE(desktop.canOpenURL(QUrl(QStringLiteral("https://example.no"))));
    EXPECT_FALSE(desktop.canOpenURL(QUrl(QStringLiteral("mailto:kari@example.no"))));
    xdg.registerApplicationFor(QStringLiteral("https"));
    EXPECT_TRUE(desktop.canOpenURL(QUrl(QStringLiteral("https://example.no"))));
}

TEST(HandsetUrlOpenerTest, TakesPhoneAndNavigationHandOffsAndListsThem) {
    BareDesktop noDesktopHandlers;
    HandsetUrlOpener handset;
    for (const char* url : {"tel:+4722334455", "sms:123", "tomtomhome://dummy", "navigon://coordinate/a",
                            "comgooglemaps://?daddr=1,2"})
        EXPECT_TRUE(handset.canOpenURL(QUrl(QString::fromLatin1(url)))) << url;
    EXPECT_FALSE(handset.canOpenURL(QUrl(QStringLiteral("fb://profile/1"))));

    QStringList logLines;
    {
        const LogCapture capture;
        EXPECT_TRUE(handset.openURL(QUrl(QStringLiteral("tel:+4722334455"))));
        EXPECT_TRUE(handset.openURL(QUrl(QStringLiteral("sms:+4791234567?body=Hei%20%26%20h%C3%A5"))));
        EXPECT_TRUE(handset.openURL(QUrl(QStringLiteral("navigon://coordinate/Sted/10.7/59.9"))));
        EXPECT_TRUE(handset.openURLText(kTomTomText));
        logLines = capture.lines();
    }
    EXPECT_EQ(handset.handOffs(), QStringList({"Call +4722334455", "Text message to +4791234567: Hei & hå",
                                               "Navigation app: navigon://coordinate/Sted/10.7/59.9",
                                               "Navigation app: " + kTomTomText}));
    EXPECT_TRUE(handset.window()->isVisible());
    // Who is called or texted, what is said and where the user goes stay out of the log.
    EXPECT_EQ(logLines, QStringList({"Handset: tel hand-off", "Handset: sms hand-off",
                                     "Handset: navigon hand-off", "Handset: tomtomhome hand-off"}));
}

// Without a mail application on the desktop, the e-mail shows on the stand-in, each part decoded once.
TEST(HandsetUrlOpenerTest, TakesTheMailWhereTheDesktopHasNoMailApplication) {
    BareDesktop noDesktopHandlers;
    HandsetUrlOpener handset;
    const QUrl mail(QStringLiteral(
        "mailto:?subject=Pr%C3%B8v%20%235775%3F%20%26&body=100%25%20%2B%20a%3Db%0Ahttp%3A%2F%2Fx"));
    ASSERT_TRUE(handset.canOpenURL(mail));

    EXPECT_TRUE(handset.openURL(mail));
    EXPECT_TRUE(handset.openURL(QUrl(QStringLiteral("mailto:kari@example.no?subject=Hei&body=Du"))));
    EXPECT_EQ(
        handset.handOffs(),
        QStringList({QStringLiteral("E-mail to (none), subject \"Prøv #5775? &\": 100% + a=b\nhttp://x"),
                     QStringLiteral("E-mail to kari@example.no, subject \"Hei\": Du")}));
}

// A web page the app opens on a desktop without a browser is listed with the other hand-offs; once
// the desktop has a browser, pages go to it.
TEST(HandsetUrlOpenerTest, TakesTheWebPagesWhereTheDesktopHasNoBrowser) {
    BareDesktop xdg;
    HandsetUrlOpener handset;
    const QUrl homePage(QStringLiteral("http://127.0.0.1:5775/pages/app"));
    ASSERT_TRUE(handset.canOpenURL(homePage));

    EXPECT_TRUE(handset.openURL(homePage));
    EXPECT_TRUE(handset.openURL(QUrl(QStringLiteral("https://example.no/share?u=Pr%C3%B8v%20%26%20se"))));
    EXPECT_EQ(handset.handOffs(),
              QStringList({QStringLiteral("Web page: http://127.0.0.1:5775/pages/app"),
                           QStringLiteral("Web page: https://example.no/share?u=Prøv %26 se")}));
    EXPECT_TRUE(handset.window()->isVisible());

    xdg.write("XDG_DATA_DIRS", "applications/mimeinfo.cache",
              "[MIME Cache]\nx-scheme-handler/http=browser.desktop;\n");
    handset.openURL(homePage);
    EXPECT_EQ(handset.handOffs().size(), 2);
}

// Without the stand-in, the log says why a web page or an e-mail may not open; it names no query,
// which carries what the user typed, and no e-mail address.
TEST(DesktopUrlOpenerTest, TheLogSaysWhenNoApplicationTakesAWebPageOrMail) {
    BareDesktop xdg;
    xdg.write("XDG_CONFIG_HOME", "mimeapps.list",
              "[Default Applications]\nx-scheme-handler/https=browser.desktop\n");
    const HookScope<&foundation::Log::setPathWords> words({"pages", "socialnett", "share.php"});
    QStringList lines;
    {
        const LogCapture capture;
        DesktopUrlOpener desktop;
        desktop.openURL(QUrl(QStringLiteral("http://127.0.0.1:5775/pages/socialnett/share.php?u=hemmelig")));
        desktop.openURL(QUrl(QStringLiteral("mailto:kari@example.no")));
        desktop.openURL(QUrl(QStringLiteral("https://example.no/")));
        lines = capture.lines();
    }

    const QStringList why = lines.filter(QStringLiteral("No application"));
    EXPECT_EQ(why, QStringList(
                       {QStringLiteral("No application on this desktop is registered for http: addresses, "
                                       "so http://127.0.0.1:5775/pages/socialnett/share.php may not open"),
                        QStringLiteral("No application on this desktop is registered for mailto: addresses, "
                                       "so mailto:<id> may not open")}));
}

// A text that no URL holds reaches the application registered for its scheme through xdg-open,
// as it stands; a scheme without an application, or a desktop without xdg-open, opens nothing.
TEST(DesktopUrlOpenerTest, ATextGoesAsItStandsToTheApplicationOfItsScheme) {
    const QString navigonText = QStringLiteral("navigon://coordinate/Emil Hansen/10.956966/59.926877");
    {
        BareDesktop desktop;
        desktop.registerApplicationFor(QStringLiteral("tomtomhome"));
        EXPECT_FALSE(DesktopUrlOpener().openURLText(kTomTomText));
    }
    BareDesktop desktop;
    desktop.installXdgOpen();
    DesktopUrlOpener opener;
    EXPECT_FALSE(opener.openURLText(navigonText));
    desktop.registerApplicationFor(QStringLiteral("tomtomhome"));
    EXPECT_TRUE(opener.openURLText(kTomTomText));
    EXPECT_EQ(desktop.handedToXdgOpen(1), QStringList{kTomTomText});
}

// Qt's own warning about an address the desktop did not open names it as the log does: where the
// user goes, what they typed and who they are stay out of it.
TEST(DesktopUrlOpenerTest, QtsWarningsNameTheAddressWithoutItsQuery) {
    BareDesktop desktop;
    MessageCapture qtMessages;
    DesktopUrlOpener opener;
    for (const char* address :
         {"https://maps.example/maps?saddr=&daddr=59.926877,10.956966%20(Emil%20Hansen)",
          "mailto:kari@example.no?subject=Emil%20Hansen&body=Hei"}) {
        const QUrl url(QString::fromLatin1(address));
        EXPECT_FALSE(opener.openURL(url)) << address;
        EXPECT_FALSE(
            qtMessages.linesContaining(foundation::Log::urlForLog(url) + QLatin1Char('\'')).isEmpty())
            << address;
    }
    EXPECT_EQ(qtMessages.linesContaining(QStringLiteral("Emil")), QStringList());
    EXPECT_EQ(qtMessages.linesContaining(QStringLiteral("59.926877")), QStringList());
}

} // namespace
} // namespace ui
