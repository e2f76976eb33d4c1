/*
 * Exercises the person and company details screens end to end: entries are fetched over the
 * network from a local DevServer, turned into row lists, laid out as pages on phone and tablet
 * idioms, and driven by taps through the launched app. The fixture has the server listen before
 * the app is built with the server's base URL. It also clears the shared details cache, so one
 * test's entries are not seen by the next. fetch sends a request through DetailsFacade to
 * DetailsOpener, and the result or failure that DetailsOpener records ends the event-loop wait.
 * Screens are pushed onto the app's navigation controller, laid out, then inspected or tapped
 * while HandOffLog records events and URL hand-offs.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "../DetailsPageRows.h"
#include "../HandOffLog.h"
#include "../LaunchedApp.h"
#include "app/BaseController.h"
#include "app/errors/ErrorHandler.h"
#include "client/details/CacheSingleton.h"
#include "client/details/DetailsFacade.h"
#include "client/location/NearByUtil.h"
#include "client/model/CompanyEntry.h"
#include "client/model/PersonEntry.h"
#include "client/network/ProdNetworkClient.h"
#include "details/contacts/SaveContactController.h"
#include "details/rows/ActionDetailCell.h"
#include "details/rows/ActionDetailsView.h"
#include "details/rows/DetailsDataFactory.h"
#include "details/rows/WrapperView.h"
#include "details/views/CompanyDetailsPhoneController.h"
#include "details/views/CompanyDetailsView.h"
#include "details/views/DetailsScrollView.h"
#include "details/views/EntryDetailsView.h"
#include "details/views/EntrySummaryLabel.h"
#include "details/views/PersonDetailsPhoneController.h"
#include "details/views/PersonEntryDetailsDataSource.h"
#include "devserver/DevServer.h"
#include "maps/MapManager.h"
#include "maps/MapPhoneController.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/DialogView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/Window.h"
#include "support/DeviceScope.h"
#include "support/EventLoop.h"
#include "support/LogCapture.h"

using foundation::Strings;

namespace {

// Flattens a row source into "name=value" strings so order and content compare in one EXPECT_EQ,
// e.g. a row named "Jobb" with value "21 19 84 48" becomes "Jobb=21 19 84 48"; an empty optional
// gives an empty list.
QStringList titlesOf(const std::optional<DetailsDataSource>& rows) {
    QStringList titles;
    if (!rows)
        return titles;
    for (const DetailData& row : rows->detailsData())
        titles.append(row.name + QLatin1Char('=') + row.value);
    return titles;
}

// Opens the details screen of a fetched entry as the search screens do, or shows the request error.
class DetailsOpener : public QObject, public DetailsFacadeDelegate {
    Q_OBJECT

public:
    void startedRetrievingDetails() override {}
    // Results are appended in arrival order. fetch reads only the first, so a second fetch in the
    // same test would still return the first result.
    void successfullyRetrievedDetailsResult(const std::shared_ptr<DetailsResult>& result) override {
        results.append(result);
    }
    // The flag is set before the error is handed on, and it is what ends fetch's wait when no
    // result will come. The failure test expects ErrorHandler to leave exactly one dialog shown.
    void failedWithError(const foundation::Error& error) override {
        failed = true;
        ErrorHandler::handleError(error);
    }
    QList<std::shared_ptr<DetailsResult>> results;
    bool failed = false;
};

// The launched app against the stand-in service, with hand-offs and events recorded.
class DetailsPageTest : public testing::Test {
protected:
    // Members are built in declaration order, so m_server listens before m_listening is stored and
    // before m_app reads baseUrl, which carries the bound port into the app's BaseURL setting.
    DetailsPageTest()
        : m_listening(m_server.listen(0))
        , m_app({{"BaseURL", m_server.baseUrl().toString()}}) {
        CacheSingleton::instance().detailsCache().clear();
    }
    // Dismisses every dialog still shown, such as the error alert. It then delivers the pending
    // DeferredDelete events, so objects scheduled with deleteLater are destroyed before the
    // fixture's members are.
    ~DetailsPageTest() override {
        for (ui::DialogView* dialog : ui::DialogView::shownDialogs())
            dialog->dismiss(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Returns null when the request failed, because QList::value(0) yields a default-constructed
    // shared_ptr on an empty list; the failed-fetch test relies on this.
    std::shared_ptr<DetailsResult> fetch(const QString& resultId) {
        // Uses EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in
        // functions returning void.
        EXPECT_TRUE(m_listening);
        m_facade.retrieveDetailsWithResultId(resultId);
        // Either outcome satisfies the predicate, so a failing request ends the wait as promptly
        // as a successful one.
        EXPECT_TRUE(processEventsUntil([this] { return !m_opener.results.isEmpty() || m_opener.failed; }));
        return m_opener.results.value(0);
    }
    // Pushes onto the launched app's navigation controller, then runs events briefly so the pushed
    // screen can load and lay out its view before callers inspect it.
    void push(ui::ViewController* screen) {
        m_app.delegate.navCon()->pushViewController(screen, false);
        processEventsFor(20);
    }

    // Company 5200003's phone screen, pushed, with its page laid out.
    CompanyDetailsPhoneController* pushCompanyScreen() {
        // Dereferences fetch's result, so the fetch must succeed.
        auto* screen = new CompanyDetailsPhoneController(*fetch(QStringLiteral("5200003")));
        push(screen);
        // The cached page may not exist yet. It is laid out only when present, and callers check
        // it for null themselves.
        if (DetailsScrollView* page = screen->detailsView()->cachedDetailsScrollView())
            page->layoutSubviews();
        return screen;
    }
    // Scrolls the view into the page's sight and taps its centre through the window.
    void tapOnPage(DetailsScrollView* page, ui::View* view) {
        // The page can be taller than the window and the tap lands on the view's centre through
        // the window, so the view must be scrolled into sight first.
        scrollIntoSight(page, view);
        m_app.tap(view);
    }
    // Waits for the top controller to become a Screen, then casts again because the wait's outcome
    // is not checked; qobject_cast yields null if another screen is on top.
    template <typename Screen> Screen* waitForTopScreen() {
        processEventsUntil(
            [this] { return qobject_cast<Screen*>(m_app.delegate.navCon()->topViewController()); });
        return qobject_cast<Screen*>(m_app.delegate.navCon()->topViewController());
    }

    // The sections that take part in the page's layout, in content order.
    static QList<ui::View*> shownSections(const DetailsScrollView* page) {
        // Hidden or zero-height sections are left out, so collapsed sections neither count towards
        // the expected totals nor trip the overlap check.
        QList<ui::View*> sections;
        for (ui::View* section : page->contentView()->subviews()) {
            if (!section->isHidden() && section->frame().height() > 0)
                sections.append(section);
        }
        return sections;
    }
    // A pin's x holds latitude and y longitude. Each is compared within 1e-6 rather than exactly,
    // since the values are doubles.
    static bool hasPinAt(const DetailsScrollView* page, double latitude, double longitude) {
        for (const mapkit::AnnotationPtr& pin : page->manager()->map()->annotations()) {
            if (qAbs(pin->position().x - latitude) < 1e-6 && qAbs(pin->position().y - longitude) < 1e-6)
                return true;
        }
        return false;
    }
    // Checks each unordered pair once, because second starts at first + 1. QRectF::intersects
    // needs a non-empty overlap, so sections stacked edge to edge pass. The streamed indices name
    // the failing pair.
    static void expectNoOverlap(const QList<ui::View*>& sections) {
        for (int first = 0; first < sections.size(); ++first) {
            for (int second = first + 1; second < sections.size(); ++second)
                EXPECT_FALSE(sections[first]->frame().intersects(sections[second]->frame()))
                    << first << " and " << second;
        }
    }

    // Declared first, so it is built before and destroyed after everything that logs.
    const LogCapture m_quietLog;
    devserver::DevServer m_server;
    bool m_listening;
    LaunchedApp m_app;
    HandOffLog m_log;
    // Declared before m_facade, which is given its address, so the facade is destroyed before the
    // delegate it reports to.
    DetailsOpener m_opener;
    DetailsFacade m_facade{&m_opener, ProdNetworkClient::client()};
};

// ---- The row lists of the sample entries ----

TEST_F(DetailsPageTest, TheSamplePersonsRowsComeInTheirOrder) {
    // The phone idiom holds until the scope ends at the test's close.
    DeviceScope phone(QStringLiteral("7.0"), ui::Idiom::Phone);
    DetailsDataFactory factory(*fetch(QStringLiteral("3100001")));
    // Each number gets a call row then a text row. The first call title is filled with the default
    // title and the second with the label "Mobil". After them come map, directions, navigation,
    // save, share and roles rows.
    EXPECT_EQ(titlesOf(factory.actionDetailsSource()),
              QStringList(
                  {foundation::Format::fill(Strings::localized("CallNumberTitle"),
                                            {Strings::localized("CallNumberDefaultTitle")}) +
                       "=438 56 622",
                   Strings::localized("SendMessageTitle") + "=438 56 622",
                   foundation::Format::fill(Strings::localized("CallNumberTitle"), {"Mobil"}) + "=438 56 622",
                   Strings::localized("SendMessageTitle") + "=438 56 622",
                   Strings::localized("ShowInMapTitle") + "=Sollyveien 29, 1470 Lørenskog",
                   Strings::localized("DirectionsFromHereTitle") + "=" +
                       foundation::Format::fill(Strings::localized("DirectionsFromHereSubTitle"),
                                                {"Sollyveien 29, 1470 Lørenskog"}),
                   Strings::localized("NavigationTitle") + "=" + Strings::localized("NavigationSubTitle"),
                   Strings::localized("SaveContactTitle") + "=",
                   Strings::localized("ShareContactTitle") + "=" + Strings::localized("ShareContactSubTitle"),
                   Strings::localized("ShowVindhovRolesTitle") + "="}));
    // The facts hold the landline and address, plus the number labelled "Jobb" under its own
    // label.
    EXPECT_EQ(titlesOf(factory.entryDetailsSource()),
              QStringList({Strings::localized("LandlineTitle") + "=438 56 622",
                           Strings::localized("AddressTitle") + "=Sollyveien 29, 1470 Lørenskog",
                           "Jobb=21 19 84 48"}));
}

TEST_F(DetailsPageTest, TheSampleCompanysRowsComeInTheirOrder) {
    DeviceScope phone(QStringLiteral("7.0"), ui::Idiom::Phone);
    DetailsDataFactory factory(*fetch(QStringLiteral("5200003")));
    // Unlike the person, the company has a home page row before the map rows, and ends with an
    // info row instead of a roles row.
    EXPECT_EQ(titlesOf(factory.actionDetailsSource()),
              QStringList(
                  {foundation::Format::fill(Strings::localized("CallNumberTitle"),
                                            {Strings::localized("CallNumberDefaultTitle")}) +
                       "=21 41 65 59",
                   Strings::localized("SendMessageTitle") + "=21 41 65 59",
                   foundation::Format::fill(Strings::localized("CallNumberTitle"), {"Sentralbord"}) +
                       "=21 41 65 59",
                   Strings::localized("ShowHomePageTitle") + "=elektro-hansen-as.example",
                   Strings::localized("ShowInMapTitle") + "=Hansenløkka 47, 1352 Kolsås",
                   Strings::localized("DirectionsFromHereTitle") + "=" +
                       foundation::Format::fill(Strings::localized("DirectionsFromHereSubTitle"),
                                                {"Hansenløkka 47, 1352 Kolsås"}),
                   Strings::localized("NavigationTitle") + "=" + Strings::localized("NavigationSubTitle"),
                   Strings::localized("SaveContactTitle") + "=",
                   Strings::localized("ShareContactTitle") + "=" + Strings::localized("ShareContactSubTitle"),
                   Strings::localized("ShowVindhovInfoTitle") + "="}));
    // The facts lead with rating and industry. A contact point of an unknown kind still appears,
    // as "Annet=Ukjent kanal".
    EXPECT_EQ(titlesOf(factory.entryDetailsSource()),
              QStringList({Strings::localized("RatingTitle") + "=A - Kredittverdig",
                           Strings::localized("IndustryTitle") + "=Elektrikere",
                           Strings::localized("LandlineTitle") + "=21 41 65 59",
                           Strings::localized("OpeningHoursTitle") + "=Man–lør 07–22, søn 09–21",
                           Strings::localized("EmailTitle") + "=post@elektro-hansen-as.example",
                           "Annet=Ukjent kanal"}));
}

TEST_F(DetailsPageTest, AnEntryWithoutContactPointsHasOnlyItsFixedRows) {
    // An entry with only a first name and no contact points.
    auto bare = std::make_shared<PersonEntry>();
    bare->firstName = QStringLiteral("Ola");
    DetailsResult result;
    result.entry = bare;
    DetailsDataFactory factory(result);
    // With nothing to call, text, map or visit, only the save and share rows remain.
    EXPECT_EQ(titlesOf(factory.actionDetailsSource()),
              QStringList({Strings::localized("SaveContactTitle") + "=",
                           Strings::localized("ShareContactTitle") + "=" +
                               Strings::localized("ShareContactSubTitle")}));
    EXPECT_TRUE(titlesOf(factory.entryDetailsSource()).isEmpty());
    // A null entry gives no action source at all, rather than an empty one.
    result.entry = nullptr;
    EXPECT_FALSE(DetailsDataFactory(result).actionDetailsSource().has_value());
}

// Where the device cannot call, each main number stands among the facts in the contact points'
// order, titled with its label or the mobile title; where it can, its call row shows it instead,
// and where it can text, its text row a mobile number.
TEST_F(DetailsPageTest, WithoutADiallerEveryMainNumberIsAFactInItsOrder) {
    auto company = std::make_shared<CompanyEntry>();
    // The last field is true only for the phone and mobile numbers.
    company->contactPoints = {
        {ContactPointTypePhone, "22 00 11 22", "Sentralbord", "22001122", true},
        {ContactPointTypeEmail, "post@bakke.example", QString(), "post@bakke.example", false},
        {ContactPointTypeMobilePhone, "900 11 222", QString(), "90011222", true},
        {ContactPointTypeFax, "22 00 11 23", "Faks", "22001123", false},
    };
    DetailsResult result;
    result.entry = company;
    const QString email = Strings::localized("EmailTitle") + "=post@bakke.example";

    // With neither tel nor sms, both main numbers fall to the facts in contact-point order: the
    // landline under its label "Sentralbord", and the unlabelled mobile under MobileTitle, with
    // the email between them.
    m_log.setSchemes({"http", "https"});
    EXPECT_EQ(titlesOf(DetailsDataFactory(result).entryDetailsSource()),
              QStringList({"Sentralbord=22 00 11 22", email,
                           Strings::localized("MobileTitle") + "=900 11 222", "Faks=22 00 11 23"}));
    // Adding sms takes the mobile out of the facts, since its text row shows it, but the landline
    // stays.
    m_log.setSchemes({"http", "https", "sms"});
    EXPECT_EQ(titlesOf(DetailsDataFactory(result).entryDetailsSource()),
              QStringList({"Sentralbord=22 00 11 22", email, "Faks=22 00 11 23"}));
    // Adding tel moves the landline to its call row too, leaving only the email and fax.
    m_log.setSchemes({"http", "https", "tel", "sms"});
    EXPECT_EQ(titlesOf(DetailsDataFactory(result).entryDetailsSource()),
              QStringList({email, "Faks=22 00 11 23"}));
}

// ---- The pages ----

TEST_F(DetailsPageTest, ACompanyOnAPhoneShowsOneColumnWithItsMiniMap) {
    DeviceScope phone(QStringLiteral("7.0"), ui::Idiom::Phone);
    CompanyDetailsPhoneController* screen = pushCompanyScreen();
    DetailsScrollView* page = screen->detailsView()->cachedDetailsScrollView();
    ASSERT_NE(page, nullptr);

    EXPECT_EQ(page->summaryView()->titleLabel()->text(), QStringLiteral("Elektro Hansen AS"));
    EXPECT_FALSE(page->summaryView()->isHidden());
    const QList<ui::View*> sections = shownSections(page);
    ASSERT_EQ(sections.size(), 4); // summary, actions, facts, mini map
    for (ui::View* section : sections)
        EXPECT_EQ(section->frame().x(), 0);
    expectNoOverlap(sections);
    // The mini map is the last shown section.
    EXPECT_TRUE(page->mapView()->isDescendantOfView(sections.last()));
    EXPECT_TRUE(hasPinAt(page, 59.915158, 10.512521));
    // The scrollable height equals the laid-out content, so the page scrolls exactly over its
    // sections.
    EXPECT_EQ(page->scrollView()->contentSize().height(), page->contentView()->frame().height());

    // A second showDetails reuses the cached page instead of building a new one.
    screen->detailsView()->showDetails();
    EXPECT_EQ(screen->detailsView()->cachedDetailsScrollView(), page);
}

TEST_F(DetailsPageTest, ACompanyOnATabletShowsTwoBalancedColumnsWithoutMiniMap) {
    DeviceScope tablet(QStringLiteral("7.0"), ui::Idiom::Pad);
    CompanyDetailsView host(*fetch(QStringLiteral("5200003")), DetailsScrollView::kTwoColumns, true);
    // The 700-point width sets the column arithmetic below.
    host.setFrame(QRectF(0, 0, 700, 900));
    host.showDetails();
    DetailsScrollView* page = host.cachedDetailsScrollView();
    page->layoutSubviews();

    EXPECT_TRUE(page->summaryView()->isHidden());
    EXPECT_EQ(page->mapView(), nullptr);
    QList<ui::View*> sections = shownSections(page);
    sections.removeAll(page->summaryView());
    ASSERT_EQ(sections.size(), 2); // actions, facts
    EXPECT_EQ(sections[0]->frame().x(), 0);
    // Two columns with an 8-point gap: each is (700 - 8) / 2 = 346 wide, and the second starts at
    // (700 + 8) / 2 = 354, which is 346 plus the gap.
    EXPECT_EQ(sections[1]->frame().x(), (700 + 8) / 2.0);
    EXPECT_EQ(sections[0]->frame().width(), (700 - 8) / 2.0);
    expectNoOverlap(sections);
}

TEST_F(DetailsPageTest, APersonOnAPhoneShowsNoProfileSectionAndATabletShowsIt) {
    // One fetched result serves both idioms.
    const std::shared_ptr<DetailsResult> result = fetch(QStringLiteral("3100001"));
    {
        // The block ends the phone scope before the tablet scope is made, so the two never
        // overlap.
        DeviceScope phone(QStringLiteral("7.0"), ui::Idiom::Phone);
        auto* screen = new PersonDetailsPhoneController(*result);
        push(screen);
        DetailsScrollView* page = screen->detailsScrollView();
        page->layoutSubviews();
        EXPECT_EQ(page->summaryView()->titleLabel()->text(), QStringLiteral("Emil Hansen"));
        EXPECT_EQ(page->profileView(), nullptr);
        expectNoOverlap(shownSections(page));
        EXPECT_TRUE(hasPinAt(page, 59.926877, 10.956966));
    }
    DeviceScope tablet(QStringLiteral("7.0"), ui::Idiom::Pad);
    // The tablet page is built straight from its nib, without a screen, and given its frame,
    // column type and data source before reloading.
    std::unique_ptr<DetailsScrollView> page(DetailsScrollView::loadInstanceFromNib());
    page->setFrame(QRectF(0, 0, 700, 900));
    page->setColumnsType(DetailsScrollView::kTwoColumns);
    page->setDataSource(std::make_shared<PersonEntryDetailsDataSource>(*result));
    page->reloadData();
    page->layoutSubviews();
    EXPECT_NE(page->profileView(), nullptr);
    EXPECT_EQ(page->mapView(), nullptr);
    QList<ui::View*> sections = shownSections(page.get());
    sections.removeAll(page->summaryView());
    expectNoOverlap(sections);
    // Two columns of equal width, each holding a part of the sections.
    QSet<double> columns;
    for (ui::View* section : sections) {
        columns.insert(section->frame().x());
        // With the 700-point frame, every section is 346 wide and starts at 0 or at 354.
        EXPECT_EQ(section->frame().width(), (700 - 8) / 2.0);
    }
    EXPECT_EQ(columns, QSet<double>({0, (700 + 8) / 2.0}));
}

TEST_F(DetailsPageTest, APersonsTitleLeavesOutAMissingFirstOrLastName) {
    DeviceScope phone(QStringLiteral("7.0"), ui::Idiom::Phone);
    struct NameCase {
        const char* first;
        const char* last;
        const char* shown;
    };
    // A missing name leaves no stray space: "Hansen" rather than " Hansen", and both names empty
    // give an empty title.
    const NameCase cases[] = {
        {"Ola", "Hansen", "Ola Hansen"}, {"", "Hansen", "Hansen"}, {"Ola", "", "Ola"}, {"", "", ""}};
    for (const NameCase& name : cases) {
        auto person = std::make_shared<PersonEntry>();
        person->firstName = QString::fromLatin1(name.first);
        person->lastName = QString::fromLatin1(name.last);
        DetailsResult result;
        result.entry = person;
        std::unique_ptr<DetailsScrollView> page(DetailsScrollView::loadInstanceFromNib());
        page->setDataSource(std::make_shared<PersonEntryDetailsDataSource>(result));
        page->reloadData();
        EXPECT_EQ(page->summaryView()->titleLabel()->text(), QString::fromLatin1(name.shown));
    }
}

TEST_F(DetailsPageTest, TheCompanysDistanceIsWorkedOutForThePageLeavingTheCachedEntryAlone) {
    DeviceScope phone(QStringLiteral("7.0"), ui::Idiom::Phone);
    const std::shared_ptr<DetailsResult> result = fetch(QStringLiteral("5200003"));
    // The fetched result is the very object in the cache, so any change to its entry would show up
    // in the cache.
    ASSERT_EQ(CacheSingleton::instance().detailsCache().value(QStringLiteral("5200003")), result);
    const auto cached = std::static_pointer_cast<CompanyEntry>(result->entry);
    const QString cachedDistance = cached->distanceDisplayValue;
    // Delivers a device position, from which the distance to the street address is worked out
    // below.
    ASSERT_TRUE(m_app.position().deliver(QGeoCoordinate(59.934224, 10.818405)));
    const QString distance = NearByUtil::convertToDistanceText(cached->streetAddress);
    ASSERT_FALSE(distance.isEmpty());
    // The fresh distance must differ from the cached one so the check below can tell which of the
    // two the page shows.
    ASSERT_NE(distance, cachedDistance);

    auto* screen = new CompanyDetailsPhoneController(*result);
    push(screen);
    DetailsScrollView* page = screen->detailsView()->cachedDetailsScrollView();
    EXPECT_EQ(page->summaryView()->minorTitleLabel()->text(),
              distance + Strings::localized("CrowFliesAppendedMsg"));
    // The page's distance came from the fresh position, but the cached entry keeps its own value.
    EXPECT_EQ(cached->distanceDisplayValue, cachedDistance);
}

TEST_F(DetailsPageTest, AFailedDetailsFetchShowsTheRequestErrorAlert) {
    // The next request answers with status 500, so fetch returns null.
    m_server.pushFault({.status = 500});
    EXPECT_EQ(fetch(QStringLiteral("5200003")), nullptr);
    EXPECT_TRUE(m_opener.failed);
    const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
    ASSERT_EQ(shown.size(), 1);
    // The server error's text, closed with "Close".
    EXPECT_EQ(shown.first()->title(), QString());
    EXPECT_EQ(shown.first()->message(), Strings::localized("ErrorServerError"));
    EXPECT_EQ(shown.first()->buttonTitleAtIndex(0), Strings::localized("Close"));
}

TEST_F(DetailsPageTest, TappingTheMiniMapOpensTheMapOfTheEntry) {
    DeviceScope phone(QStringLiteral("7.0"), ui::Idiom::Phone);
    CompanyDetailsPhoneController* screen = pushCompanyScreen();
    DetailsScrollView* page = screen->detailsView()->cachedDetailsScrollView();
    ASSERT_NE(page, nullptr);

    // Cleared so only the events from this tap are compared.
    m_log.entries.clear();
    tapOnPage(page, page->mapView());
    // Tapping the mini map records one event and hands no URL off.
    EXPECT_EQ(m_log.entries, QStringList({"event map 5200003"}));
    auto* map = waitForTopScreen<MapPhoneController>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->entry().has_value());
    // The map entry is titled with the company's address and placed at the same coordinate as the
    // mini map's pin.
    EXPECT_EQ(map->entry()->title(), QStringLiteral("Hansenløkka 47, 1352 Kolsås"));
    EXPECT_NEAR(map->entry()->coordinate().latitude(), 59.915158, 1e-6);
    EXPECT_NEAR(map->entry()->coordinate().longitude(), 10.512521, 1e-6);
}

// ---- Texts that fit are shown whole ----

// Per Hansen (3100008), without a profile picture, lives at "Måkeskjærgata 33B, 1366 Lysaker".
TEST_F(DetailsPageTest, AHeaderWithoutAPictureShowsAnAddressThatFitsWhole) {
    DeviceScope phone(QStringLiteral("7.0"), ui::Idiom::Phone);
    auto* screen = new PersonDetailsPhoneController(*fetch(QStringLiteral("3100008")));
    push(screen);
    EntrySummaryLabel* header = screen->detailsScrollView()->summaryView();
    // Holds only without a picture, which leaves the header's full width to the text lines.
    ASSERT_TRUE(header->profileView()->isHidden());
    for (ui::Label* line : {header->subTitleLabel(), header->subSubTitleLabel()}) {
        EXPECT_EQ(line->text(), QStringLiteral("Måkeskjærgata 33B, 1366 Lysaker"));
        // Exactly one drawn line equal to the whole text, so the address is neither wrapped nor
        // elided.
        EXPECT_EQ(line->drawnLines(), QStringList{line->text()});
        EXPECT_LE(line->frame().right(), header->frame().width());
    }
}

// Per Hansen's (3100008) mobile number, labelled at length: its call row's title is too long for
// the row at its full size.
TEST_F(DetailsPageTest, AnActionTitleTooLongForItsRowShrinksToFit) {
    DeviceScope phone(QStringLiteral("7.0"), ui::Idiom::Phone);
    const std::shared_ptr<DetailsResult> result = fetch(QStringLiteral("3100008"));
    auto person = std::static_pointer_cast<PersonEntry>(result->entry);
    ASSERT_FALSE(person->contactPoints.isEmpty());
    // Changes the fetched entry in place before the screen is built, so the call row picks up the
    // long label.
    person->contactPoints.first().label = QStringLiteral("Mobil på hytta i sommerhalvåret");
    auto* screen = new PersonDetailsPhoneController(*result);
    push(screen);

    const QString title = foundation::Format::fill(Strings::localized("CallNumberTitle"),
                                                   {person->contactPoints.first().label});
    ActionDetailCell* row = actionRowTitled(screen->detailsScrollView(), title);
    ASSERT_NE(row, nullptr);
    // The drawn font is smaller than the configured one, yet the title is drawn whole on one line:
    // it shrinks rather than wraps or truncates.
    EXPECT_LT(row->title()->drawnFont().pixelSize(), row->title()->font().pixelSize());
    EXPECT_EQ(row->title()->drawnLines(), QStringList{title});
}

// ---- A journey through the real widgets ----

TEST_F(DetailsPageTest, JourneyCallsTheCompanyThenOpensSaveAndGoesBack) {
    DeviceScope phone(QStringLiteral("7.0"), ui::Idiom::Phone);
    CompanyDetailsPhoneController* screen = pushCompanyScreen();
    DetailsScrollView* page = screen->detailsView()->cachedDetailsScrollView();
    ASSERT_NE(page, nullptr);
    const QList<ui::View*> rows = page->actionDetailsView()->subviews();
    ASSERT_GE(rows.size(), 1);

    m_log.entries.clear();
    m_app.tap(rows.first());
    // The first action row is the main call row. The displayed "21 41 65 59" is handed off as
    // tel:+4721416559, with the spaces dropped and +47 in front, right after the call event.
    EXPECT_EQ(m_log.entries, QStringList({"event call 5200003", "open tel:+4721416559"}));

    ActionDetailCell* saveRow = actionRowTitled(page, Strings::localized("SaveContactTitle"));
    ASSERT_NE(saveRow, nullptr);
    // The save row may lie below the window, so it is tapped through tapOnPage, which scrolls
    // first.
    tapOnPage(page, saveRow);
    // Only the last entry is checked, since the call's entries are still in the log.
    EXPECT_EQ(m_log.entries.last(), QStringLiteral("event save 5200003"));
    ASSERT_NE(waitForTopScreen<SaveContactController>(), nullptr);

    ui::Button* back = m_app.backButton();
    ASSERT_NE(back, nullptr);
    m_app.tap(back);
    // Going back pops the save screen, leaving the company screen on top again.
    processEventsUntil([this, screen] { return m_app.delegate.navCon()->topViewController() == screen; });
    EXPECT_EQ(m_app.delegate.navCon()->topViewController(), screen);
}

} // namespace

#include "DetailsPageTest.moc"
