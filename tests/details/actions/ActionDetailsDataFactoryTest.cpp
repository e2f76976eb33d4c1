/*
 * Tests the factory that turns a person or company entry into the rows of a details page: which
 * rows appear, in what order, and what tapping each one does. The fixture starts a local server on
 * a free port and launches the app with its base and graph addresses pointing at that server. A
 * hand-off log records every logged event as "event <type> <id>" and every opened URL as "open
 * <url>", and each test can narrow the schemes it treats as openable. Row lists are compared by
 * title. Taps build a cell for the row and call its action, and the tests check the log entries in
 * order. A derived fixture drives the asynchronous page-id look-up by running the event loop until
 * the task queue is idle and no dialog shows.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "../HandOffLog.h"
#include "../LaunchedApp.h"
#include "app/alerts/AlertView.h"
#include "client/config/Constants.h"
#include "client/model/CompanyEntry.h"
#include "client/model/PersonEntry.h"
#include "details/actions/ActionDetailsDataFactory.h"
#include "details/actions/FacebookIdParser.h"
#include "details/contacts/SaveContactController.h"
#include "details/rows/ActionDetailCell.h"
#include "details/rows/DetailsDataFactory.h"
#include "devserver/DevServer.h"
#include "lib/QVAsyncTask.h"
#include "maps/ActionDetailsNavigationDataSource.h"
#include "platform/compose/MessageComposeViewController.h"
#include "platform/compose/RecordingMessageSender.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ActionSheet.h"
#include "support/DeviceScope.h"
#include "support/EventLoop.h"
#include "support/HookScope.h"

using foundation::Strings;

namespace {

// Builds a call row's title the way the expected lists need it: the localized call format filled
// with the label. For example, label "Vakt" puts "Vakt" into the format's placeholder.
QString callTitle(const QString& label) {
    return foundation::Format::fill(Strings::localized("CallNumberTitle"), {label});
}

// The shown value equals the raw value, so tests can match either one. mainInfo defaults to true
// because only main contact points get rows; the last email in company() is the non-main case.
ContactPoint point(ContactPointType type, const QString& value, bool mainInfo = true,
                   const QString& label = {}) {
    ContactPoint contactPoint;
    contactPoint.type = type;
    contactPoint.value = value;
    contactPoint.displayValue = value;
    contactPoint.label = label;
    contactPoint.mainInfo = mainInfo;
    return contactPoint;
}

// A complete address with a coordinate, so the map, directions and navigation rows can be offered.
// The navigation test expects these two numbers, longitude first, in the handed-off address.
StreetAddress oslo() {
    StreetAddress address;
    address.street = QStringLiteral("Storgata");
    address.houseNumber = QStringLiteral("1");
    address.postCode = QStringLiteral("0155");
    address.postArea = QStringLiteral("Oslo");
    address.displayValue = QStringLiteral("Storgata 1, 0155 Oslo");
    address.coordinate = QGeoCoordinate(59.913, 10.752);
    return address;
}

// A main phone, a labelled mobile and an email. The result id is what the navigation event
// carries.
std::shared_ptr<PersonEntry> person() {
    auto entry = std::make_shared<PersonEntry>();
    entry->resultId = QStringLiteral("3100009");
    entry->name = QStringLiteral("Kari Nordmann");
    entry->phoneNumber = QStringLiteral("22 33 44 55");
    entry->streetAddress = oslo();
    entry->contactPoints = {
        point(ContactPointTypeMobilePhone, QStringLiteral("912 34 567"), true, QStringLiteral("Jobbmobil")),
        point(ContactPointTypeEmail, QStringLiteral("kari@example.no"))};
    return entry;
}

// One contact point of every type, plus a non-main email. In the expected list, fax, unknown, text
// and the non-main email give no row, and the remaining rows follow this order after the main
// phone's rows. The video URI is the source of the video row on a phone.
std::shared_ptr<CompanyEntry> company() {
    auto entry = std::make_shared<CompanyEntry>();
    entry->resultId = QStringLiteral("C1");
    entry->name = QStringLiteral("Bakke & Sønn AS");
    entry->phoneNumber = QStringLiteral("21 41 65 59");
    entry->streetAddress = oslo();
    entry->video.videoUri = QStringLiteral("https://video.example/c1.mp4");
    entry->contactPoints = {
        point(ContactPointTypeEmail, QStringLiteral("post@bakke.example")),
        point(ContactPointTypeFax, QStringLiteral("21 41 65 60")),
        point(ContactPointTypeMobilePhone, QStringLiteral("912 34 567"), true, QStringLiteral("Vakt")),
        point(ContactPointTypePhone, QStringLiteral("21 41 65 61")),
        point(ContactPointTypeUnknown, QStringLiteral("?")),
        point(ContactPointTypeWebAddress, QStringLiteral("https://bakke.example")),
        point(ContactPointTypeFacebook, QStringLiteral("https://www.facebook.com/pages/bakke/123")),
        point(ContactPointTypeGooglePlus, QStringLiteral("https://plus.example/bakke")),
        point(ContactPointTypeLinkedIn, QStringLiteral("https://linkedin.example/bakke")),
        point(ContactPointTypeTwitter, QStringLiteral("https://twitter.example/bakke")),
        point(ContactPointTypeBiip, QStringLiteral("https://biip.example/bakke")),
        point(ContactPointTypeInstagram, QStringLiteral("https://instagram.example/bakke")),
        point(ContactPointTypePinterest, QStringLiteral("https://pinterest.example/bakke")),
        point(ContactPointTypeSkype, QStringLiteral("skype:bakke?call")),
        point(ContactPointTypeYouTube, QStringLiteral("https://youtube.example/bakke")),
        point(ContactPointTypeText, QStringLiteral("Åpent i dag")),
        point(ContactPointTypeEmail, QStringLiteral("not-main@bakke.example"), false)};
    return entry;
}

// Keeps the order and any duplicates, so the tests also check order and repeated titles such as
// the two message rows.
QStringList titlesOf(const DetailsDataSource& rows) {
    QStringList titles;
    for (const DetailData& row : rows.detailsData())
        titles.append(row.name);
    return titles;
}

class ActionDetailsDataFactoryTest : public testing::Test {
protected:
    // Members are built in declaration order, so the server listens before its baseUrl() is read
    // for the app's configuration. Port 0 lets the system pick any free port. Declaring m_app
    // above m_server would read the address before listening.
    ActionDetailsDataFactoryTest()
        : m_serverListening(m_server.listen(0))
        , m_app({{"BaseURL", m_server.baseUrl().toString()},
                 {"FacebookGraphURL", m_server.baseUrl().toString() + QStringLiteral("graph/")},
                 {"FinancialFiguresURL", QStringLiteral("https://regnskap.example/")},
                 {"WebMapURL", QStringLiteral("https://kart.example/")}}) {
        // Starts every test with no message sender. The share test installs its own recording
        // sender for its scope.
        compose::MessageComposeViewController::setMessageSender(nullptr);
    }
    // Dismisses any chooser or alert a test left open, without animation, and flushes deferred
    // deletes, so the next test's shownDialogs() starts empty.
    ~ActionDetailsDataFactoryTest() override {
        for (ui::DialogView* dialog : ui::DialogView::shownDialogs())
            dialog->dismiss(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // nullopt differs from an empty list. The first test shows that an empty list gives no roles
    // row.
    DetailsDataSource personRows(const std::shared_ptr<PersonEntry>& entry,
                                 const std::optional<QList<Role>>& roles = std::nullopt) {
        return m_factory.actionDetailsWithPersonEntry(entry, roles);
    }
    DetailsDataSource companyRows(const std::shared_ptr<CompanyEntry>& entry) {
        return m_factory.actionDetailsWithCompanyEntry(entry);
    }
    // Returns the first row whose title matches exactly. On a miss it records a non-fatal failure
    // and returns a static default row, so the test continues and tap() then stops at its check on
    // the missing action.
    static const DetailData& rowTitled(const DetailsDataSource& rows, const QString& title) {
        for (const DetailData& row : rows.detailsData()) {
            if (row.name == title)
                return row;
        }
        ADD_FAILURE() << "no row " << title.toStdString();
        static const DetailData none;
        return none;
    }
    // Taps the row's view, as the details page shows it.
    void tap(const DetailData& row) {
        // The cell lives on the stack and is destroyed when tap returns. Actions that finish
        // later, such as the page-id look-up, use tapOnPage instead.
        ActionDetailCell cell(row);
        // ASSERT in a void helper returns only from tap, not from the calling test.
        ASSERT_TRUE(row.action);
        row.action(&cell);
    }

    devserver::DevServer m_server;
    bool m_serverListening;
    LaunchedApp m_app;
    // A handset with a Skype app.
    HandOffLog m_log{{"http", "https", "tel", "sms", "mailto", "skype"}};
    // Built from an empty result. Each test passes its entry directly to the factory calls below.
    DetailsDataFactory m_factory{DetailsResult{}};
};

// Expected order: main phone call (default title) and its message row, labelled mobile call and
// message, email, map, directions, navigation, save, share.
TEST_F(ActionDetailsDataFactoryTest, APersonGetsCallTextContactPointMapRouteNavigationSaveAndShare) {
    EXPECT_TRUE(m_serverListening);
    EXPECT_EQ(
        titlesOf(personRows(person())),
        QStringList({callTitle(Strings::localized("CallNumberDefaultTitle")),
                     Strings::localized("SendMessageTitle"), callTitle("Jobbmobil"),
                     Strings::localized("SendMessageTitle"), Strings::localized("SendEmailTitle"),
                     Strings::localized("ShowInMapTitle"), Strings::localized("DirectionsFromHereTitle"),
                     Strings::localized("NavigationTitle"), Strings::localized("SaveContactTitle"),
                     Strings::localized("ShareContactTitle")}));
    // The roles row only for a person with roles and a unit id.
    auto withUnit = person();
    withUnit->unitId = QStringLiteral("U1");
    // A unit id plus a one-element role list appends the roles row last. The empty list on the
    // next line leaves share as the last row.
    EXPECT_EQ(titlesOf(personRows(withUnit, QList<Role>{Role{}})).last(),
              Strings::localized("ShowVindhovRolesTitle"));
    EXPECT_EQ(titlesOf(personRows(withUnit, QList<Role>{})).last(), Strings::localized("ShareContactTitle"));
}

TEST_F(ActionDetailsDataFactoryTest, ACompanyGetsARowForEachMainContactPointOfAnActionType) {
    // The phone idiom is what lets the video row appear; the tablet test shows it missing.
    DeviceScope phone(QStringLiteral("7.0"), ui::Idiom::Phone);
    // The second default-titled call row comes from the unlabelled phone contact point, after the
    // labelled mobile's call and message rows.
    EXPECT_EQ(titlesOf(companyRows(company())),
              QStringList({callTitle(Strings::localized("CallNumberDefaultTitle")),
                           Strings::localized("SendMessageTitle"),
                           Strings::localized("SendEmailTitle"),
                           callTitle("Vakt"),
                           Strings::localized("SendMessageTitle"),
                           callTitle(Strings::localized("CallNumberDefaultTitle")),
                           Strings::localized("ShowHomePageTitle"),
                           Strings::localized("ShowFacebookProfileTitle"),
                           Strings::localized("ShowGPlusProfileTitle"),
                           Strings::localized("ShowLinkedInProfileTitle"),
                           Strings::localized("ShowTwitterProfileTitle"),
                           Strings::localized("ShowBiipProfileTitle"),
                           Strings::localized("ShowInstagramProfileTitle"),
                           Strings::localized("ShowPinterestProfileTitle"),
                           Strings::localized("ShowSkypeProfileTitle"),
                           Strings::localized("ShowYouTubeProfileTitle"),
                           Strings::localized("ShowVideoTitle"),
                           Strings::localized("ShowInMapTitle"),
                           Strings::localized("DirectionsFromHereTitle"),
                           Strings::localized("NavigationTitle"),
                           Strings::localized("SaveContactTitle"),
                           Strings::localized("ShareContactTitle"),
                           Strings::localized("ShowVindhovInfoTitle")}));
    const DetailsDataSource rows = companyRows(company());
    // Every row must carry an icon. The row name is streamed out so a failure names the row.
    for (const DetailData& row : rows.detailsData())
        EXPECT_FALSE(row.icon.isNull()) << row.name.toStdString();
}

TEST_F(ActionDetailsDataFactoryTest, ATabletShowsNoVideoRowAndANameOnlyCompanyKeepsSaveShareAndFigures) {
    DeviceScope tablet(QStringLiteral("7.0"), ui::Idiom::Pad);
    // Same company as on the phone, but the pad idiom drops the video row.
    EXPECT_FALSE(titlesOf(companyRows(company())).contains(Strings::localized("ShowVideoTitle")));
    auto nameOnly = std::make_shared<CompanyEntry>();
    nameOnly->name = QStringLiteral("Bare Navn AS");
    // With no phone, address or contact points, only save, share and the financial figures row
    // remain. Without an address there are no map, directions or navigation rows.
    EXPECT_EQ(titlesOf(companyRows(nameOnly)),
              QStringList({Strings::localized("SaveContactTitle"), Strings::localized("ShareContactTitle"),
                           Strings::localized("ShowVindhovInfoTitle")}));
}

TEST_F(ActionDetailsDataFactoryTest, ADeviceThatCannotCallOrTextGetsNoCallTextOrShareRows) {
    // Without tel and sms, the call and message rows disappear, and so does the share row. Email,
    // map rows and save remain.
    m_log.setSchemes({"http", "https", "mailto"});
    const QStringList titles = titlesOf(personRows(person()));
    EXPECT_EQ(titles,
              QStringList({Strings::localized("SendEmailTitle"), Strings::localized("ShowInMapTitle"),
                           Strings::localized("DirectionsFromHereTitle"),
                           Strings::localized("NavigationTitle"), Strings::localized("SaveContactTitle")}));
}

// A profile or home-page row opens web pages, and a Skype row its own "skype:" addresses too;
// a row is offered only for such an address, and only where the device opens it.
TEST_F(ActionDetailsDataFactoryTest, AProfileRowIsOfferedOnlyForAnAddressItsTypeOpens) {
    struct Case {
        ContactPointType type;
        const char* address;
        bool offered;
    };
    const Case cases[] = {
        {ContactPointTypeSkype, "skype:bakke?call", true},
        {ContactPointTypeSkype, "https://skype.example/bakke", true},
        {ContactPointTypeSkype, "callto:bakke", false},
        {ContactPointTypeYouTube, "skype:bakke?call", false},
        {ContactPointTypeTwitter, "javascript:alert(1)", false},
        {ContactPointTypeFacebook, "fb://profile/123", false},
        {ContactPointTypeWebAddress, "ftp://bakke.example", false},
        {ContactPointTypeWebAddress, "HTTPS://bakke.example", true},
        {ContactPointTypeWebAddress, "www.bakke.example", true},
        {ContactPointTypeWebAddress, "mailto:post@bakke.example", false},
        {ContactPointTypeLinkedIn, "", false},
    };
    // Every scheme in the cases is made openable, so a refused case is refused because of its
    // type, not because no app opens it.
    m_log.setSchemes({"http", "https", "skype", "callto", "javascript", "fb", "ftp"});
    // The baseline comes from an empty company, so each case adds exactly 0 or 1 row to it.
    const qsizetype withoutProfile = companyRows(std::make_shared<CompanyEntry>()).numberOfDetailsData();
    for (const Case& c : cases) {
        auto entry = std::make_shared<CompanyEntry>();
        entry->contactPoints = {point(c.type, QString::fromLatin1(c.address))};
        // Each case uses a fresh company holding only that one contact point. The type and address
        // are streamed out to identify a failing case.
        EXPECT_EQ(companyRows(entry).numberOfDetailsData(), withoutProfile + (c.offered ? 1 : 0))
            << c.type << " " << c.address;
    }
    // Without an app for "skype:" the Skype call address is not offered.
    m_log.setSchemes({"http", "https"});
    auto skype = std::make_shared<CompanyEntry>();
    skype->contactPoints = {point(ContactPointTypeSkype, QStringLiteral("skype:bakke?call"))};
    EXPECT_FALSE(titlesOf(companyRows(skype)).contains(Strings::localized("ShowSkypeProfileTitle")));
}

struct TapCase {
    const char* titleKey;
    QString label; // for the call rows: the label the title is made with
    QStringList entries;
};

TEST_F(ActionDetailsDataFactoryTest, EachCompanyRowLogsItsEventAndThenHandsOff) {
    DeviceScope phone(QStringLiteral("7.0"), ui::Idiom::Phone);
    const DetailsDataSource rows = companyRows(company());
    // Each expected list is the event, then the hand-off. The "Vakt" mobile "912 34 567" becomes
    // tel:+4791234567, with blanks dropped and +47 added. The message row uses the main phone "21
    // 41 65 59". Map and directions log only their event because they push screens inside the app.
    // The figures address is the base, "informasjon-om-", the encoded name, "-C1", then a fixed
    // tracking query.
    const TapCase cases[] = {
        {"CallNumberTitle", "Vakt", {"event call C1", "open tel:+4791234567"}},
        {"SendMessageTitle", {}, {"event msg C1", "open sms:+4721416559"}},
        {"SendEmailTitle", {}, {"event mail C1", "open mailto:post@bakke.example"}},
        {"ShowHomePageTitle", {}, {"event homepage C1", "open https://bakke.example"}},
        {"ShowFacebookProfileTitle",
         {},
         {"event facebook C1", "open https://www.facebook.com/pages/bakke/123"}},
        {"ShowSkypeProfileTitle", {}, {"event skype C1", "open skype:bakke?call"}},
        {"ShowInMapTitle", {}, {"event map C1"}},
        {"DirectionsFromHereTitle", {}, {"event direction C1"}},
        {"ShowVindhovInfoTitle",
         {},
         {"event vindhov C1",
          "open https://regnskap.example/informasjon-om-bakke-og-soenn-as-C1?utm_source=5775%20App%20iOS"
          "&utm_medium=Link&utm_content=Vis%20mer%20informasjon&utm_campaign=Finance%20Link"}},
    };
    for (const TapCase& tapCase : cases) {
        SCOPED_TRACE(tapCase.titleKey);
        // Cleared per case so each comparison sees only this tap's entries.
        m_log.entries.clear();
        // A labelled case is looked up by its built call title; any other case by its localized
        // key.
        const QString title =
            tapCase.label.isEmpty() ? Strings::localized(tapCase.titleKey) : callTitle(tapCase.label);
        tap(rowTitled(rows, title));
        EXPECT_EQ(m_log.entries, tapCase.entries);
    }
}

// The person's call and email rows open their URLs without logging an event. Navigation logs with
// the result id and then, with no navigation app among the fixture's schemes, opens the configured
// web map.
TEST_F(ActionDetailsDataFactoryTest, APersonsRowsLogNothingButTheNavigationHandOff) {
    const DetailsDataSource rows = personRows(person());
    tap(rowTitled(rows, callTitle(Strings::localized("CallNumberDefaultTitle"))));
    tap(rowTitled(rows, Strings::localized("SendEmailTitle")));
    tap(rowTitled(rows, Strings::localized("NavigationTitle")));
    ASSERT_EQ(m_log.entries.size(), 4);
    EXPECT_EQ(m_log.entries.mid(0, 3), QStringList({"open tel:+4722334455", "open mailto:kari@example.no",
                                                    "event external-navigation 3100009"}));
    // Only the start of the web map address is checked.
    EXPECT_TRUE(m_log.entries.at(3).startsWith("open https://kart.example/maps?"))
        << m_log.entries.at(3).toStdString();
}

TEST_F(ActionDetailsDataFactoryTest, SavePushesTheSaveContactScreenAfterItsEvent) {
    tap(rowTitled(companyRows(company()), Strings::localized("SaveContactTitle")));
    // The event is the only log entry; saving pushes a screen rather than opening a URL.
    EXPECT_EQ(m_log.entries, QStringList({"event save C1"}));
    EXPECT_NE(qobject_cast<SaveContactController*>(m_app.delegate.frontMostController()), nullptr);
}

TEST_F(ActionDetailsDataFactoryTest, ShareComposesTheEntrysLinesAndTheStoreLink) {
    auto entry = company();
    // Setting the organization number adds the "Org-nr" line to the shared text.
    entry->organizationNumber = QStringLiteral("903469426");
    compose::RecordingMessageSender sender;
    const HookScope<&compose::MessageComposeViewController::setMessageSender> senderScope(&sender);
    ui::ViewController* front = m_app.delegate.frontMostController();
    tap(rowTitled(companyRows(entry), Strings::localized("ShareContactTitle")));
    EXPECT_EQ(m_log.entries, QStringList({"event share C1"}));
    // The composer is presented on the controller that was front-most before the tap.
    auto* composer = qobject_cast<compose::MessageComposeViewController*>(front->presentedViewController());
    ASSERT_NE(composer, nullptr);
    // Each line is "label:  value" with two blanks. The unlabelled phone point gives ":  21 41 65
    // 61". The non-main email and the non-phone types are left out. A blank line, the "shared via"
    // line and the store link close the body.
    EXPECT_EQ(composer->body(), QStringLiteral("Navn:  Bakke & Sønn AS\nAdresse:  Storgata 1, 0155 Oslo\n"
                                               "Telefon:  21 41 65 59\nVakt:  912 34 567\n:  21 41 65 61\n"
                                               "E-post:  post@bakke.example\nOrg-nr:  903469426\n"
                                               "\nDelt via 5775\n") +
                                    Constants::appStoreUrl());
    composer->send();
    ASSERT_EQ(sender.sent().size(), 1);
    EXPECT_EQ(sender.sent().first().body, composer->body());
    // Dismissal after sending happens later in the event loop, so the test waits for it before
    // checking.
    processEventsUntil([front] { return !front->presentedViewController(); });
    EXPECT_EQ(front->presentedViewController(), nullptr);
}

TEST_F(ActionDetailsDataFactoryTest, SeveralNavigationAppsAreOfferedInAChooser) {
    // Two navigation apps besides the web map make the row show a chooser instead of opening at
    // once.
    m_log.setSchemes({"http", "https", "tomtomhome", "navigon"});
    const DetailsDataSource rows = companyRows(company());
    tap(rowTitled(rows, Strings::localized("NavigationTitle")));
    auto* chooser = qobject_cast<ui::ActionSheet*>(ui::DialogView::shownDialogs().value(0));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->title(), Strings::localized("EntryDetailsChooseNavApp"));
    QStringList buttons;
    for (int index = 0; index < chooser->numberOfButtons(); ++index)
        buttons.append(chooser->buttonTitleAtIndex(index));
    // Apps come first in this order, then the web map, then cancel.
    EXPECT_EQ(buttons, QStringList({"TomTom", "Navigon", "Google Maps", Strings::localized("Cancel")}));
    chooser->tapButton(chooser->cancelButtonIndex());
    // Cancelling logs neither the event nor a hand-off.
    EXPECT_TRUE(m_log.entries.isEmpty());

    tap(rowTitled(rows, Strings::localized("NavigationTitle")));
    // Button 1 is the second app. Its address carries the name percent-encoded and the coordinate
    // as longitude then latitude with six decimals: 10.752 becomes "10.752000".
    ui::DialogView::shownDialogs().last()->tapButton(1);
    EXPECT_EQ(m_log.entries, QStringList({"event external-navigation C1",
                                          "open navigon://coordinate/Bakke%20%26%20S%C3%B8nn%20AS/"
                                          "10.752000/59.913000"}));
}

TEST_F(ActionDetailsDataFactoryTest, TheFinancialFiguresAddressCarriesTheNameEncodedOnce) {
    auto entry = company();
    entry->name = QStringLiteral("Pluss+Lik=Semi;Ø&Co");
    tap(rowTitled(companyRows(entry), Strings::localized("ShowVindhovInfoTitle")));
    // "+", "=", ";" and "ø" each appear percent-encoded once, with no "%25" from a second pass,
    // and "&" is spelled "og" by the name encoding.
    EXPECT_EQ(m_log.opened(),
              QStringList({"https://regnskap.example/informasjon-om-pluss%2Blik%3Dsemi%3B%C3%B8-og-co-C1"
                           "?utm_source=5775%20App%20iOS&utm_medium=Link&utm_content=Vis%20mer%20informasjon"
                           "&utm_campaign=Finance%20Link"}));
}

TEST_F(ActionDetailsDataFactoryTest, PerCentSignsInTheRepliesTextsShowAsTheyStand) {
    // Format-like sequences must reach the titles literally, with no argument expansion.
    const QString label = QStringLiteral("%@ %d %1 %s 100%");
    const QString address = QStringLiteral("Gate %@ 5%");
    auto entry = person();
    entry->contactPoints = {point(ContactPointTypeMobilePhone, QStringLiteral("912 34 567"), true, label)};
    entry->streetAddress.displayValue = address;
    const DetailsDataSource rows = personRows(entry);
    // Row 2 is the labelled mobile's call row; its title is the format with the placeholder
    // replaced by the label text as it stands.
    EXPECT_EQ(titlesOf(rows).value(2), QString(Strings::localized("CallNumberTitle")).replace("%@", label));
    EXPECT_EQ(rowTitled(rows, Strings::localized("ShowInMapTitle")).value, address);
    EXPECT_EQ(rowTitled(rows, Strings::localized("DirectionsFromHereTitle")).value,
              QString(Strings::localized("DirectionsFromHereSubTitle")).replace("%@", address));
}

struct NameCase {
    const char* name;
    const char* encoded;
};

TEST(ActionDetailsDataFactoryNames, FinancialFiguresNamesAreSpelledAsTheSiteDoes) {
    // Worked cases: "A - B" becomes "a---b", so each blank and dash becomes a dash. "A.B.
    // Hansen/Co" becomes "ab-hansen-co", so dots are dropped and "/" becomes a dash. Brackets,
    // quotes and "!" disappear, and letters are lowercased.
    const NameCase cases[] = {{"Bakke & Sønn AS", "bakke-og-soenn-as"},
                              {"A.B. Hansen/Co", "ab-hansen-co"},
                              {"Ølberg", "ølberg"},
                              {"A - B", "a---b"},
                              {"Snø (Ski) \"Norge\"!", "snoe-ski-norge"}};
    for (const NameCase& name : cases)
        EXPECT_EQ(ActionDetailsDataFactory::encodeVindhovName(QString::fromUtf8(name.name)),
                  QString::fromUtf8(name.encoded));
}

struct PageIdCase {
    const char* url;
    const char* id;
};

TEST(FacebookIdParserTest, FindsThePageIdInThePathOrTheIdParameter) {
    // An id is taken from the segment after /pages/<name>/ or /people/<name>/, or from the decoded
    // id parameter: "4+2%21" gives "4 2!". A bare name, extra path segments or a non-URL give an
    // empty id.
    const PageIdCase cases[] = {{"https://www.facebook.com/pages/Some-Name/123456", "123456"},
                                {"https://www.facebook.com/people/Kari/77", "77"},
                                {"https://www.facebook.com/profile.php?ref=x&id=42", "42"},
                                {"https://www.facebook.com/profile.php?id=4+2%21", "4 2!"},
                                {"https://www.facebook.com/elektro-hansen", ""},
                                {"https://www.facebook.com/groups/a/b/c", ""},
                                {"https://www.facebook.com/pages/a/b/c", ""},
                                {"no url at all", ""}};
    for (const PageIdCase& pageId : cases)
        EXPECT_EQ(FacebookIdParser::parseId(QString::fromLatin1(pageId.url)), QString::fromLatin1(pageId.id))
            << pageId.url;
}

// ---- The page-id look-up against the stand-in graph ----

class PageIdLookupTest : public ActionDetailsDataFactoryTest {
protected:
    // Adds fb so that a found id can open the app.
    PageIdLookupTest() { m_log.setSchemes({"http", "https", "fb", "tel", "sms"}); }

    // Builds the row with the static factory call and entry id C1, skipping a whole company.
    DetailData facebookRow(const QString& url) {
        return *ActionDetailsDataFactory::showFacebookDetailWithAddress(url, QStringLiteral("C1"));
    }
    // Taps the row in a view that stays, as a page on screen does.
    void tapOnPage(const DetailData& row) {
        // Held in a member so the cell outlives the tap while the look-up runs. The next tapOnPage
        // destroys the previous cell.
        m_rowView = std::make_unique<ActionDetailCell>(row);
        row.action(m_rowView.get());
    }

    std::unique_ptr<ActionDetailCell> m_rowView;
    // The look-up is over when no task thread is active and its progress dialog is gone.
    static bool lookupDone() {
        return QVAsyncTask::sharedTaskQueue()->activeThreadCount() == 0 &&
               ui::DialogView::shownDialogs().isEmpty();
    }
};

TEST_F(PageIdLookupTest, AnIdInTheAddressOpensTheAppWithoutALookup) {
    tap(facebookRow("https://www.facebook.com/pages/bakke/123"));
    EXPECT_EQ(m_log.entries, QStringList({"event facebook C1", "open fb://profile/123"}));
    // The id was in the path, so the graph endpoint is never asked.
    EXPECT_EQ(m_server.requestCount("/graph"), 0);
}

TEST_F(PageIdLookupTest, TheIdIsReadWithoutTheBlanksAroundTheAddress) {
    // Blanks and a newline around the address do not stop the id from being read from the path.
    tap(facebookRow(" https://www.facebook.com/pages/bakke/123\n"));
    EXPECT_EQ(m_log.entries, QStringList({"event facebook C1", "open fb://profile/123"}));
    EXPECT_EQ(m_server.requestCount("/graph"), 0);
}

TEST_F(PageIdLookupTest, APageNameIsLookedUpAndItsIdOpensTheApp) {
    tapOnPage(facebookRow("https://www.facebook.com/bar-makeskjaer"));
    ASSERT_TRUE(processEventsUntil([this] { return m_log.entries.size() == 2; }));
    EXPECT_EQ(m_log.entries, QStringList({"event facebook C1", "open fb://profile/100054"}));
    EXPECT_EQ(m_server.requestCount("/graph/bar-makeskjaer"), 1);
    // Waits for the task and dialog to finish so nothing runs on into the next test.
    EXPECT_TRUE(processEventsUntil(&lookupDone));
}

TEST_F(PageIdLookupTest, AnUnknownPageOrAnAddressOfAnotherShapeOpensTheAddress) {
    // The unknown page is looked up and yields no id. The groups address is not of the looked-up
    // shape. Both fall back to opening the address itself, so only one graph request is made in
    // total.
    for (const QString& url : {QStringLiteral("https://www.facebook.com/ukjent-side"),
                               QStringLiteral("https://www.facebook.com/groups/a/b/c")}) {
        m_log.entries.clear();
        tapOnPage(facebookRow(url));
        ASSERT_TRUE(processEventsUntil([this] { return m_log.entries.size() == 2; }));
        EXPECT_EQ(m_log.entries, QStringList({"event facebook C1", "open " + url}));
        EXPECT_TRUE(processEventsUntil(&lookupDone));
    }
    EXPECT_EQ(m_server.requestCount("/graph"), 1);
}

TEST_F(PageIdLookupTest, APageNameIsSentToTheLookupEncodedOnce) {
    // The name in the address is already percent-encoded. The recorded path must show it decoded
    // exactly once, not with its "%" signs encoded again.
    tapOnPage(facebookRow("https://www.facebook.com/Bar%20%26%20Grill%20%C3%B8"));
    ASSERT_TRUE(processEventsUntil([this] { return m_log.entries.size() == 2; }));
    QStringList asked;
    for (const devserver::RecordedRequest& request : m_server.requests()) {
        if (request.path.startsWith(QLatin1String("/graph/")))
            asked.append(request.path);
    }
    EXPECT_EQ(asked, QStringList({QStringLiteral("/graph/Bar & Grill ø")}));
    EXPECT_TRUE(processEventsUntil(&lookupDone));
}

TEST_F(PageIdLookupTest, OnlyAPageIdOfDigitsMakesAProfileLink) {
    struct IdCase {
        const char* url;
        std::optional<QByteArray> lookupReply; // the graph's normal reply when none
    };
    // Worked cases: the id parameter decodes to "4 2!", and the replies carry path pieces, a query
    // or nothing. None is all digits, so each opens the original address instead of a profile
    // link.
    const IdCase cases[] = {
        {"https://www.facebook.com/profile.php?id=4+2%21", std::nullopt},
        {"https://www.facebook.com/bar-makeskjaer", QByteArray(R"({"id": "100054/../../settings"})")},
        {"https://www.facebook.com/bar-makeskjaer", QByteArray(R"({"id": "100054?x=1"})")},
        {"https://www.facebook.com/bar-makeskjaer", QByteArray(R"({"id": ""})")},
    };
    for (const IdCase& idCase : cases) {
        // Traces the reply when there is one, otherwise the address.
        SCOPED_TRACE(idCase.lookupReply.value_or(idCase.url).toStdString());
        if (idCase.lookupReply)
            m_server.pushFault({.body = idCase.lookupReply, .pathPrefix = QStringLiteral("/graph")});
        m_log.entries.clear();
        tapOnPage(facebookRow(idCase.url));
        ASSERT_TRUE(processEventsUntil([this] { return m_log.entries.size() == 2; }));
        EXPECT_EQ(m_log.entries, QStringList({"event facebook C1", QStringLiteral("open ") + idCase.url}));
        EXPECT_TRUE(processEventsUntil(&lookupDone));
    }
}

TEST_F(PageIdLookupTest, AFailedLookupShowsItsAlertAndOpensNothing) {
    // A dropped connection makes the look-up fail.
    m_server.pushFault({.dropConnection = true, .pathPrefix = QStringLiteral("/graph")});
    tapOnPage(facebookRow("https://www.facebook.com/bar-makeskjaer"));
    ASSERT_TRUE(processEventsUntil([] {
        const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
        // The only dialog left must be the error alert; the progress dialog has gone.
        return shown.size() == 1 && shown.first()->message() == Strings::localized("FetchingFacebookIdError");
    }));
    // Not even the event is logged when the look-up fails.
    EXPECT_TRUE(m_log.entries.isEmpty());
}

TEST_F(PageIdLookupTest, TheLookupEndsWhenItsPageGoes) {
    // Delays the reply's headers by 300 ms, so the cell can be deleted while the look-up is still
    // running.
    m_server.pushFault({.headerDelayMs = 300, .pathPrefix = QStringLiteral("/graph")});
    const DetailData row = facebookRow("https://www.facebook.com/bar-makeskjaer");
    auto* cell = new ActionDetailCell(row);
    row.action(cell);
    // The single dialog is the look-up's progress dialog.
    EXPECT_EQ(ui::DialogView::shownDialogs().size(), 1);
    delete cell;
    // The lookup's task ends once the held-back reply has come; what it queued then runs.
    ASSERT_TRUE(processEventsUntil(&lookupDone));
    // Runs whatever the finished task queued; with its cell gone it must log and open nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_log.entries.isEmpty());
}

} // namespace
