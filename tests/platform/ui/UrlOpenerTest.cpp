#include <gtest/gtest.h>

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/foundation/Log.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogView.h"
#include "platform/ui/HandsetUrlOpener.h"
#include "platform/ui/UrlOpener.h"
#include "platform/ui/XdgSchemeHandlers.h"
#include "support/BareDesktop.h"
#include "support/EventLoop.h"
#include "support/HookScope.h"
#include "support/LogCapture.h"
#include "support/MessageCapture.h"
#include "support/StandardErrorCapture.h"

namespace ui {
namespace {

// A launch text that no QUrl holds: "geo" reads as its host, and the rest as no port.
const QString kTomTomText =
    QStringLiteral("tomtomhome://geo:action=navigateto&lat=59.926877&long=10.956966&name=Emil%20Hansen");

TEST(XdgSchemeHandlersTest, ASchemeCountsWhenAnInstalledDesktopFileHandlesIt) {
    BareDesktop xdg;
    xdg.write("XDG_CONFIG_HOME", "mimeapps.list",
              "[Default Applications]\nx-scheme-handler/tel=dialer.desktop\nx-scheme-handler/empty=\n"
              "x-scheme-handler/skype=skype.desktop\n"
              "[Removed Associations]\nx-scheme-handler/sms=messages.desktop\n");
    xdg.write("XDG_DATA_DIRS", "applications/mimeinfo.cache",
              "[MIME Cache]\nx-scheme-handler/navigon=gone.desktop;navigon.desktop;\n");
    xdg.write("XDG_DATA_HOME", "applications/mimeapps.list",
              "[Added Associations]\nx-scheme-handler/fb=social.desktop;\n");
    for (const char* desktopFile : {"dialer.desktop", "messages.desktop", "social.desktop"})
        xdg.installDesktopFile(QString::fromLatin1(desktopFile));
    xdg.write("XDG_DATA_DIRS", "applications/navigon.desktop",
              QByteArray("[Desktop Entry]\nExec=") + BareDesktop::kInstalledCommand + "\n");

    EXPECT_TRUE(XdgSchemeHandlers::hasHandler(QStringLiteral("tel")));
    EXPECT_TRUE(XdgSchemeHandlers::hasHandler(QStringLiteral("navigon")));
    EXPECT_TRUE(XdgSchemeHandlers::hasHandler(QStringLiteral("fb")));
    EXPECT_FALSE(XdgSchemeHandlers::hasHandler(QStringLiteral("sms")));
    EXPECT_FALSE(XdgSchemeHandlers::hasHandler(QStringLiteral("empty")));
    // Named, but its desktop file is not installed.
    EXPECT_FALSE(XdgSchemeHandlers::hasHandler(QStringLiteral("skype")));
    EXPECT_FALSE(XdgSchemeHandlers::hasHandler(QString()));

    // A web page or an e-mail too opens only where an application is registered for it.
    DesktopUrlOpener desktop;
    EXPECT_TRUE(desktop.canOpenURL(QUrl(QStringLiteral("tel:+4722334455"))));
    EXPECT_FALSE(desktop.canOpenURL(QUrl(QStringLiteral("sms:123"))));
    EXPECT_FALSE(desktop.canOpenURL(QUrl(QStringLiteral("skype:bakke?call"))));
    EXPECT_FALSE(desktop.canOpenURL(QUrl(QStringLiteral("https://example.no"))));
    EXPECT_FALSE(desktop.canOpenURL(QUrl(QStringLiteral("mailto:kari@example.no"))));
    xdg.registerApplicationFor(QStringLiteral("https"));
    EXPECT_TRUE(desktop.canOpenURL(QUrl(QStringLiteral("https://example.no"))));
}

// The lines of a registered application's desktop file, %1 standing for the folder of the PATH,
// which holds the programs "browser" and "Min $Nettleser" and the file "notes", which may not be
// run; whether the application counts as a handler.
struct DesktopEntryCase {
    const char* name;
    const char* lines;
    bool counts;
};

void PrintTo(const DesktopEntryCase& entry, std::ostream* os) {
    *os << entry.name;
}

const DesktopEntryCase kDesktopEntries[] = {
    {"ProgramOnThePath", "Exec=browser %u", true},
    {"ProgramByItsPath", "Exec=%1/browser --new-window %u", true},
    {"QuotedPathWithASpaceAndAnEscape", "Exec=\"%1/Min \\\\$Nettleser\" %u", true},
    {"TryExecThere", "TryExec=browser\nExec=browser %u", true},
    {"ProgramNotOnThePath", "Exec=gone %u", false},
    {"PathToNothing", "Exec=%1/gone %u", false},
    {"FileThatMayNotRun", "Exec=%1/notes %u", false},
    {"Folder", "Exec=%1 %u", false},
    {"QuoteNeverClosed", "Exec=\"%1/browser %u", false},
    {"NoExec", "Name=Nettleser", false},
    {"ExecOfAnotherGroup", "Name=Nettleser\n[Desktop Action new]\nExec=browser %u", false},
    {"TryExecGone", "TryExec=gone\nExec=browser %u", false},
};

class XdgDesktopEntryTest : public testing::TestWithParam<DesktopEntryCase> {};

// A registered application counts only where the program that its desktop file starts, and the one
// its TryExec names, are there to run: the first word of Exec, unquoted as the desktop entry rules
// say, found on the PATH or at its path. Nothing else is offered to hand web pages to.
TEST_P(XdgDesktopEntryTest, AnApplicationCountsWhereItsProgramCanRun) {
    BareDesktop xdg;
    const QString programs = QFileInfo(xdg.installProgram(QStringLiteral("browser"), "exit 0\n")).path();
    xdg.installProgram(QStringLiteral("Min $Nettleser"), "exit 0\n");
    QFile::setPermissions(xdg.installProgram(QStringLiteral("notes"), "exit 0\n"),
                          QFile::ReadOwner | QFile::WriteOwner);
    xdg.registerApplicationFor(QStringLiteral("https"));
    xdg.write("XDG_DATA_HOME", QStringLiteral("applications/https.desktop"),
              "[Desktop Entry]\nType=Application\n" +
                  QString::fromUtf8(GetParam().lines).arg(programs).toUtf8() + "\n");

    EXPECT_EQ(XdgSchemeHandlers::hasHandler(QStringLiteral("https")), GetParam().counts);
    EXPECT_EQ(DesktopUrlOpener().canOpenURL(QUrl(QStringLiteral("https://example.no"))), GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(DesktopFiles, XdgDesktopEntryTest, testing::ValuesIn(kDesktopEntries),
                         [](const testing::TestParamInfo<DesktopEntryCase>& info) {
                             return std::string(info.param.name);
                         });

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
// the desktop has a browser installed, pages go to it.
TEST(HandsetUrlOpenerTest, TakesTheWebPagesWhereTheDesktopHasNoBrowser) {
    BareDesktop xdg;
    xdg.installXdgOpen();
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
    EXPECT_EQ(handset.handOffs().size(), 3);
    xdg.installDesktopFile(QStringLiteral("browser.desktop"));
    handset.openURL(homePage);
    EXPECT_EQ(handset.handOffs().size(), 3);
    EXPECT_EQ(xdg.handedToXdgOpen(1), QStringList{homePage.toString()});
}

// Without the stand-in, the log says why a web page or an e-mail is not opened; it names no query,
// which carries what the user typed, and no e-mail address.
TEST(DesktopUrlOpenerTest, TheLogSaysWhenNoApplicationTakesAWebPageOrMail) {
    BareDesktop xdg;
    xdg.registerApplicationFor(QStringLiteral("https"));
    xdg.installXdgOpen();
    const HookScope<&foundation::Log::setPathWords> words({"pages", "socialnett", "share.php"});
    QStringList lines;
    {
        const LogCapture capture;
        DesktopUrlOpener desktop;
        desktop.openURL(QUrl(QStringLiteral("http://127.0.0.1:5775/pages/socialnett/share.php?u=hemmelig")));
        desktop.openURL(QUrl(QStringLiteral("mailto:kari@example.no")));
        desktop.openURL(QUrl(QStringLiteral("https://example.no/")));
        EXPECT_EQ(xdg.handedToXdgOpen(1), QStringList{QStringLiteral("https://example.no/")});
        lines = capture.lines();
    }

    const QStringList why = lines.filter(QStringLiteral("No application"));
    EXPECT_EQ(why, QStringList(
                       {QStringLiteral("No application on this desktop is registered for http: addresses, "
                                       "so http://127.0.0.1:5775/pages/socialnett/share.php is not opened"),
                        QStringLiteral("No application on this desktop is registered for mailto: addresses, "
                                       "so mailto:<id> is not opened")}));
}

// A text that no URL holds reaches the application registered for its scheme through xdg-open,
// as it stands; a scheme without an application opens nothing.
TEST(DesktopUrlOpenerTest, ATextGoesAsItStandsToTheApplicationOfItsScheme) {
    const QString navigonText = QStringLiteral("navigon://coordinate/Emil Hansen/10.956966/59.926877");
    BareDesktop desktop;
    desktop.installXdgOpen();
    DesktopUrlOpener opener;
    EXPECT_FALSE(opener.openURLText(navigonText));
    desktop.registerApplicationFor(QStringLiteral("tomtomhome"));
    EXPECT_TRUE(opener.openURLText(kTomTomText));
    EXPECT_EQ(desktop.handedToXdgOpen(1), QStringList{kTomTomText});
    // An xdg-open still running when the opener goes would end as a failure, told in an alert.
    EXPECT_TRUE(processEventsUntil([&opener] { return !opener.isHandingOver(); }));
}

// The desktop's opener, installed as the app's, on a desktop whose registered applications and
// xdg-open the case chooses.
class DesktopHandOffTest : public testing::Test {
protected:
    ~DesktopHandOffTest() override {
        for (DialogView* dialog : DialogView::shownDialogs())
            dialog->dismiss(false);
    }

    // The message of the one alert on screen; empty when there is none.
    static QString alertMessage() {
        const QList<DialogView*> dialogs = DialogView::shownDialogs();
        return dialogs.size() == 1 ? dialogs.first()->message() : QString();
    }

    BareDesktop desktop;
    DesktopUrlOpener opener;
    const HookScope<&Application::setUrlOpener> desktopOpener{&opener};
};

struct RefusedAddressCase {
    const char* address;
    const char* message;
};

void PrintTo(const RefusedAddressCase& refused, std::ostream* os) {
    *os << refused.address;
}

class UnregisteredHandOffTest : public DesktopHandOffTest,
                                public testing::WithParamInterface<RefusedAddressCase> {};

// Where no installed application is registered for an address, xdg-open is not started at all: it
// would name the address in its complaint. The user reads that nothing opened it.
TEST_P(UnregisteredHandOffTest, StartsNothingAndTellsTheUser) {
    const QString address = QString::fromLatin1(GetParam().address);
    const QString scheme = UrlOpener::schemeOf(address);
    desktop.installXdgOpen();
    // Named in the user's associations, but not installed.
    desktop.write(
        "XDG_CONFIG_HOME", QStringLiteral("mimeapps.list"),
        QStringLiteral("[Default Applications]\nx-scheme-handler/%1=%1.desktop\n").arg(scheme).toUtf8());

    EXPECT_FALSE(Application::shared().openURLText(address));

    EXPECT_FALSE(opener.isHandingOver());
    EXPECT_EQ(alertMessage(), foundation::Strings::localized(QString::fromLatin1(GetParam().message)));
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, UnregisteredHandOffTest,
    testing::Values(RefusedAddressCase{"https://example.no/side?q=Emil", "HandOffRefusedWebPage"},
                    RefusedAddressCase{"mailto:kari@example.no?subject=Emil", "HandOffRefusedEmail"},
                    RefusedAddressCase{"tel:+4722334455", "HandOffRefused"},
                    RefusedAddressCase{"tomtomhome://geo:action=navigateto&name=Emil", "HandOffRefused"}));

enum class XdgOpen { Opens, Fails, Missing };

class RegisteredHandOffTest : public DesktopHandOffTest, public testing::WithParamInterface<XdgOpen> {};

// Where an application is registered, the address goes to xdg-open, and the user reads that nothing
// opened it once xdg-open fails or cannot start. Nothing that xdg-open says reaches the app's log.
TEST_P(RegisteredHandOffTest, TellsTheUserOnceXdgOpenFails) {
    const QUrl page(QStringLiteral("https://example.no/side?q=Emil%20Hansen"));
    desktop.registerApplicationFor(QStringLiteral("https"));
    if (GetParam() != XdgOpen::Missing)
        desktop.installXdgOpen(GetParam() == XdgOpen::Opens ? 0 : 3);
    const StandardErrorCapture standardError;
    const MessageCapture qtMessages;
    const LogCapture log;

    EXPECT_TRUE(Application::shared().openURL(page));

    if (GetParam() != XdgOpen::Missing) {
        EXPECT_EQ(desktop.handedToXdgOpen(1), QStringList{page.toString(QUrl::FullyEncoded)});
    }
    const bool fails = GetParam() != XdgOpen::Opens;
    ASSERT_TRUE(processEventsUntil([this] { return !opener.isHandingOver(); }));
    EXPECT_EQ(alertMessage(),
              fails ? foundation::Strings::localized(QStringLiteral("HandOffRefusedWebPage")) : QString());
    EXPECT_FALSE(standardError.text().contains(QStringLiteral("Emil"))) << standardError.text().toStdString();
    EXPECT_EQ(qtMessages.linesContaining(QStringLiteral("Emil")), QStringList());
    EXPECT_FALSE(log.text().contains(QStringLiteral("Emil"))) << log.text().toStdString();
}

std::string xdgOpenName(const testing::TestParamInfo<XdgOpen>& info) {
    const char* const names[] = {"Opens", "Fails", "Missing"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(XdgOpens, RegisteredHandOffTest,
                         testing::Values(XdgOpen::Opens, XdgOpen::Fails, XdgOpen::Missing), xdgOpenName);

// xdg-open, and so the application it starts, runs in a session of its own: a Ctrl+C or a hang-up on
// the app's terminal does not reach them. Its failure is still told.
TEST_F(DesktopHandOffTest, XdgOpenRunsInASessionOfItsOwn) {
    desktop.registerApplicationFor(QStringLiteral("https"));
    desktop.installXdgOpen(3);

    EXPECT_TRUE(Application::shared().openURL(QUrl(QStringLiteral("https://example.no/"))));

    ASSERT_EQ(desktop.handedToXdgOpen(1).size(), 1);
    const QList<qint64> sessions = desktop.xdgOpenSessions();
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_NE(sessions.first(), qint64(getsid(0)));
    ASSERT_TRUE(processEventsUntil([this] { return !opener.isHandingOver(); }));
    EXPECT_EQ(alertMessage(), foundation::Strings::localized(QStringLiteral("HandOffRefusedWebPage")));
}

enum class Browser { Opens, FailsLater, ProgramMissing, ProgramMayNotRun };

struct DebianXdgOpenCase {
    const char* name;
    Browser browser;
    BareDesktop::Registry registry;
};

void PrintTo(const DebianXdgOpenCase& xdgOpenCase, std::ostream* os) {
    *os << xdgOpenCase.name;
}

class DebianXdgOpenTest : public DesktopHandOffTest, public testing::WithParamInterface<DebianXdgOpenCase> {
protected:
    // The browser registered for web pages: a script that notes the address it is handed and, where
    // it fails later, waits until the case lets it end.
    QByteArray browserCommand() const {
        const QByteArray notes = m_browserNotes.path().toUtf8();
        if (GetParam().browser == Browser::ProgramMissing)
            return notes + "/missing-browser %u";
        QByteArray script = "printf '%s\\n' \"$1\" > '" + notes + "/handed'\n";
        if (GetParam().browser == Browser::FailsLater)
            script += "while [ ! -e '" + notes + "/end' ]; do sleep 0.05; done\nexit 1\n";
        const QString browser = desktop.installProgram(QStringLiteral("browser"), script);
        if (GetParam().browser == Browser::ProgramMayNotRun)
            QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner);
        return browser.toUtf8() + " %u";
    }
    bool browserRuns() const {
        return GetParam().browser == Browser::Opens || GetParam().browser == Browser::FailsLater;
    }
    // The address the browser was handed; empty until it has one.
    QString handedToBrowser() const {
        QFile handed(m_browserNotes.filePath(QStringLiteral("handed")));
        return handed.open(QIODevice::ReadOnly) ? QString::fromUtf8(handed.readAll()).trimmed() : QString();
    }
    void letTheBrowserEnd() const {
        QFile end(m_browserNotes.filePath(QStringLiteral("end")));
        ASSERT_TRUE(end.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_browserNotes;
};

// Debian's xdg-open runs the browser registered for the address and waits for it. Once the browser
// has the address, the hand-off is made: a failure it ends with later is its own, logged but not
// told as an address that nothing opened. A browser whose program is missing or may not run counts
// as none, wherever it is registered: xdg-open, which would end as after a browser's own failure,
// does not start, and the user reads that nothing opened the page.
TEST_P(DebianXdgOpenTest, TellsTheUserOnlyWhereNoApplicationTookTheAddress) {
    ASSERT_TRUE(QFileInfo(QStringLiteral("/usr/bin/xdg-open")).isExecutable()) << "xdg-utils is missing";
    desktop.useDebianXdgOpen();
    desktop.registerApplicationFor(QStringLiteral("https"), browserCommand(), GetParam().registry);
    const QUrl page(QStringLiteral("https://example.no/side?q=Emil%20Hansen"));
    const LogCapture log;

    EXPECT_EQ(Application::shared().openURL(page), browserRuns());

    EXPECT_EQ(opener.isHandingOver(), browserRuns());
    if (browserRuns()) {
        ASSERT_TRUE(processEventsUntil([this] { return !handedToBrowser().isEmpty(); }));
        EXPECT_EQ(handedToBrowser(), page.toString(QUrl::FullyEncoded));
        EXPECT_EQ(alertMessage(), QString());
        letTheBrowserEnd();
    }
    ASSERT_TRUE(processEventsUntil([this] { return !opener.isHandingOver(); }));
    EXPECT_EQ(alertMessage(), browserRuns()
                                  ? QString()
                                  : foundation::Strings::localized(QStringLiteral("HandOffRefusedWebPage")));
    EXPECT_EQ(log.lines().contains(
                  QStringLiteral("The application that took a https: address ended with a failure")),
              GetParam().browser == Browser::FailsLater)
        << log.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Browsers, DebianXdgOpenTest,
    testing::Values(
        DebianXdgOpenCase{"Opens", Browser::Opens, BareDesktop::Registry::MimeAppsList},
        DebianXdgOpenCase{"FailsLater", Browser::FailsLater, BareDesktop::Registry::MimeAppsList},
        DebianXdgOpenCase{"ProgramMissing", Browser::ProgramMissing, BareDesktop::Registry::MimeAppsList},
        DebianXdgOpenCase{"OpensFromTheCache", Browser::Opens, BareDesktop::Registry::MimeInfoCache},
        DebianXdgOpenCase{"ProgramMissingFromTheCache", Browser::ProgramMissing,
                          BareDesktop::Registry::MimeInfoCache},
        DebianXdgOpenCase{"ProgramMayNotRunFromTheCache", Browser::ProgramMayNotRun,
                          BareDesktop::Registry::MimeInfoCache}),
    [](const testing::TestParamInfo<DebianXdgOpenCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ui
