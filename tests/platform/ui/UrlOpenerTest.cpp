#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/foundation/Log.h"
#include "platform/ui/HandsetUrlOpener.h"
#include "platform/ui/UrlOpener.h"
#include "platform/ui/XdgSchemeHandlers.h"
#include "support/LogCapture.h"

namespace ui {
namespace {

// XDG folders of a test's own, restored when it ends.
class XdgFolders {
public:
    XdgFolders() {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
            m_saved.append({name, qgetenv(name)});
            qputenv(name, (m_dir.path() + QLatin1Char('/') + QString::fromLatin1(name)).toUtf8());
        }
    }
    ~XdgFolders() {
        for (const auto& [name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    void write(const char* folder, const QString& relativePath, const QByteArray& content) const {
        const QString path =
            m_dir.path() + QLatin1Char('/') + QString::fromLatin1(folder) + QLatin1Char('/') + relativePath;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private:
    QTemporaryDir m_dir;
    QList<std::pair<const char*, QByteArray>> m_saved;
};

TEST(XdgSchemeHandlersTest, ASchemeCountsWhenADesktopFileHandlesIt) {
    XdgFolders xdg;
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

    DesktopUrlOpener desktop;
    EXPECT_TRUE(desktop.canOpenURL(QUrl(QStringLiteral("tel:+4722334455"))));
    EXPECT_TRUE(desktop.canOpenURL(QUrl(QStringLiteral("https://example.no"))));
    EXPECT_FALSE(desktop.canOpenURL(QUrl(QStringLiteral("sms:123"))));
}

TEST(HandsetUrlOpenerTest, TakesPhoneAndNavigationHandOffsAndListsThem) {
    XdgFolders noDesktopHandlers;
    HandsetUrlOpener handset;
    for (const char* url : {"tel:+4722334455", "sms:123", "tomtomhome:geo:action=navigateto",
                            "navigon://coordinate/a", "comgooglemaps://?daddr=1,2"})
        EXPECT_TRUE(handset.canOpenURL(QUrl(QString::fromLatin1(url)))) << url;
    EXPECT_FALSE(handset.canOpenURL(QUrl(QStringLiteral("fb://profile/1"))));

    QStringList logLines;
    {
        const LogCapture capture;
        EXPECT_TRUE(handset.openURL(QUrl(QStringLiteral("tel:+4722334455"))));
        EXPECT_TRUE(handset.openURL(QUrl(QStringLiteral("sms:+4791234567?body=Hei%20%26%20h%C3%A5"))));
        EXPECT_TRUE(handset.openURL(QUrl(QStringLiteral("navigon://coordinate/Sted/10.7/59.9"))));
        logLines = capture.lines();
    }
    EXPECT_EQ(handset.handOffs(), QStringList({"Call +4722334455", "Text message to +4791234567: Hei & hå",
                                               "Navigation app: navigon://coordinate/Sted/10.7/59.9"}));
    EXPECT_TRUE(handset.window()->isVisible());
    // Who is called or texted, what is said and where the user goes stay out of the log.
    EXPECT_EQ(logLines,
              QStringList({"Handset: tel hand-off", "Handset: sms hand-off", "Handset: navigon hand-off"}));
}

// Without a mail application on the desktop, the e-mail shows on the stand-in, each part decoded once.
TEST(HandsetUrlOpenerTest, TakesTheMailWhereTheDesktopHasNoMailApplication) {
    XdgFolders noDesktopHandlers;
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
    XdgFolders xdg;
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
// which carries what the user typed.
TEST(DesktopUrlOpenerTest, TheLogSaysWhenNoApplicationTakesAWebPageOrMail) {
    XdgFolders xdg;
    xdg.write("XDG_CONFIG_HOME", "mimeapps.list",
              "[Default Applications]\nx-scheme-handler/https=browser.desktop\n");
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
                                       "so mailto:kari@example.no may not open")}));
}

} // namespace
} // namespace ui
