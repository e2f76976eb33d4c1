#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include <QFontMetricsF>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "../../app/RunningApp.h"
#include "../DetailsPageRows.h"
#include "app/results/CompanyEntryCell.h"
#include "app/results/PersonEntryCell.h"
#include "app/search/BaseSearchController.h"
#include "app/search/ResultTypeSelectionView.h"
#include "client/details/CacheSingleton.h"
#include "client/images/DataCache.h"
#include "client/images/ImageView.h"
#include "client/model/CompanyEntry.h"
#include "client/model/PersonEntry.h"
#include "details/media/PhotoController.h"
#include "details/media/VideoUtils.h"
#include "details/media/VideoView.h"
#include "details/rows/LayoutUtils.h"
#include "details/views/DetailsScrollView.h"
#include "details/views/EntryDetailCell.h"
#include "details/views/EntryDetailsView.h"
#include "details/views/EntrySummaryLabel.h"
#include "maps/NavigationManager.h"
#include "platform/compose/MessageComposeViewController.h"
#include "platform/compose/RecordingMessageSender.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"
#include "platform/media/RecordingMoviePlayer.h"
#include "platform/media/VideoScreen.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/HandsetUrlOpener.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextView.h"
#include "support/BareDesktop.h"
#include "support/EncodedImages.h"
#include "support/LogCapture.h"
#include "support/MessageCapture.h"
#include "support/ServicePaths.h"
#include "support/StandardErrorCapture.h"

namespace {

using foundation::Strings;

const QSet<QString> kWebOnly{QStringLiteral("http"), QStringLiteral("https")};
const QSet<QString> kHandset{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("tel"),
                             QStringLiteral("sms")};

// A sample entry and how a user finds it: the query, the list it stands in, its main number, and
// the label and number of one of its main phone contact points.
struct SampleEntry {
    const char* query;
    int list;
    const char* name;
    const char* phoneNumber;
    const char* contactLabel;
    const char* contactNumber;
};

const SampleEntry kPerson{
    "emil hansen", ResultTypeSelectionView::kPersons, "Emil Hansen", "438 56 622", "Mobil", "438 56 622"};
// Its main contact points hold a Skype call address beside the phone numbers and the home page.
const SampleEntry kGardener{"hagedesign",        ResultTypeSelectionView::kCompanies,
                            "Hansen Hagedesign", "23 58 71 62",
                            "Vakttelefon",       "431 55 263"};
const QString kGardenerId = QStringLiteral("5200025");

// The app as main() starts it, a details page opened from a search as a user opens it. Like a
// process of its own, it starts and ends with no details kept from earlier pages.
class DetailsPageInTheApp {
public:
    explicit DetailsPageInTheApp(ui::Idiom idiom)
        : app(idiom) {
        CacheSingleton::instance().detailsCache().clear();
        compose::MessageComposeViewController::setMessageSender(&messages);
    }
    ~DetailsPageInTheApp() {
        compose::MessageComposeViewController::setMessageSender(nullptr);
        CacheSingleton::instance().detailsCache().clear();
    }
    Q_DISABLE_COPY_MOVE(DetailsPageInTheApp)

    // Searches from the main menu, picks the entry's list and taps the entry, having run beforeTap
    // once the list shows; the page shown then (a screen of its own on a phone, the search screen's
    // panel on a tablet), or nullptr.
    DetailsScrollView* open(const SampleEntry& entry, const std::function<void()>& beforeTap = {}) {
        if (!tapResult(entry, beforeTap))
            return nullptr;
        DetailsScrollView* page = nullptr;
        app.waitFor([&] { return (page = shownPage(QString::fromUtf8(entry.name))) != nullptr; });
        app.settle();
        return page;
    }

    // Searches from the main menu, picks the entry's list and taps the entry, having run beforeTap
    // once the list shows; false when there is no such row.
    bool tapResult(const SampleEntry& entry, const std::function<void()>& beforeTap = {}) {
        app.searchFromMenu(QString::fromUtf8(entry.query));
        auto* search = qobject_cast<BaseSearchController*>(app.front());
        if (!search || !app.waitFor([search] { return search->currentResultList() != nullptr; }))
            return false;
        app.settle();
        app.selectList(search, entry.list);
        ui::View* row = rowNamed(search->currentResultList(), QString::fromUtf8(entry.name));
        if (!row)
            return false;
        if (beforeTap)
            beforeTap();
        app.tap(row);
        return true;
    }

    void tap(DetailsScrollView* page, ui::View* view) {
        scrollIntoSight(page, view);
        app.settle();
        app.tap(view);
    }

    RunningApp app;
    compose::RecordingMessageSender messages;

private:
    static ui::View* rowNamed(BaseCellScrollView* list, const QString& name) {
        for (ui::View* view : list->scrollContentView()->subviews()) {
            const auto* person = qobject_cast<PersonEntryCell*>(view);
            const auto* company = qobject_cast<CompanyEntryCell*>(view);
            if ((person && person->personEntry()->name == name) ||
                (company && company->companyEntry()->name == name))
                return view;
        }
        return nullptr;
    }
    DetailsScrollView* shownPage(const QString& name) const {
        for (DetailsScrollView* page : app.window()->findChildren<DetailsScrollView*>()) {
            if (page->dataSource() && page->dataSource()->summaryTitle() == name && page->isVisible())
                return page;
        }
        return nullptr;
    }
};

// The fact row whose title (or value) label reads so; nullptr when the page has none.
EntryDetailCell* factRowReading(const DetailsScrollView* page, const QString& text,
                                ui::Label* (EntryDetailCell::*label)() const = &EntryDetailCell::title) {
    for (ui::View* view : page->entryDetailsView()->subviews()) {
        auto* row = qobject_cast<EntryDetailCell*>(view);
        if (row && (row->*label)() && (row->*label)()->text() == text)
            return row;
    }
    return nullptr;
}

EntryDetailCell* factRowTitled(const DetailsScrollView* page, const QString& title) {
    return factRowReading(page, title);
}

EntryDetailCell* factRowShowing(const DetailsScrollView* page, const QString& value) {
    return factRowReading(page, value, &EntryDetailCell::value);
}

// How many action rows show the value on their second line.
qsizetype actionRowsShowing(const DetailsScrollView* page, const QString& value) {
    qsizetype rows = 0;
    for (ui::View* view : page->actionDetailsView()->subviews()) {
        const auto* row = qobject_cast<ActionDetailCell*>(view);
        rows += row && row->value() && row->value()->text() == value ? 1 : 0;
    }
    return rows;
}

QString callRowTitle() {
    return foundation::Format::fill(Strings::localized("CallNumberTitle"),
                                    {Strings::localized("CallNumberDefaultTitle")});
}

// A phone or a tablet, with or without the app that the rows under test hand over to: the
// dialler for numbers, the messages app for mobile numbers, the browser for web pages, the Skype
// app for Skype addresses.
struct DeviceCase {
    const char* name;
    ui::Idiom idiom;
    bool withApp;
};

const DeviceCase kDevices[] = {{"PhoneWithout", ui::Idiom::Phone, false},
                               {"TabletWithout", ui::Idiom::Pad, false},
                               {"PhoneWith", ui::Idiom::Phone, true},
                               {"TabletWith", ui::Idiom::Pad, true}};

void PrintTo(const DeviceCase& device, std::ostream* os) {
    *os << device.name;
}

std::string deviceCaseName(const testing::TestParamInfo<DeviceCase>& info) {
    return info.param.name;
}

class MainNumberTest : public testing::TestWithParam<DeviceCase> {};

} // namespace

// A person's or company's main number stands among the facts on phones and tablets alike; where
// the device can call, a tap on it calls, and elsewhere it is a plain fact.
TEST_P(MainNumberTest, StandsAmongTheFactsWithOrWithoutADialler) {
    DetailsPageInTheApp details(GetParam().idiom);
    details.app.opener.setSchemes(GetParam().withApp ? kHandset : kWebOnly);
    for (const SampleEntry& entry : {kPerson, kGardener}) {
        details.app.opener.clear();
        DetailsScrollView* page = details.open(entry);
        ASSERT_NE(page, nullptr) << entry.name;

        EntryDetailCell* row = factRowTitled(page, Strings::localized("LandlineTitle"));
        ASSERT_NE(row, nullptr) << entry.name;
        ASSERT_NE(row->value(), nullptr) << entry.name;
        EXPECT_EQ(row->value()->text(), QString::fromUtf8(entry.phoneNumber)) << entry.name;
        EXPECT_EQ(actionRowTitled(page, callRowTitle()) != nullptr, GetParam().withApp) << entry.name;

        details.tap(page, row->value());
        const QString dialled = QStringLiteral("tel:+47") + QString::fromUtf8(entry.phoneNumber).remove(' ');
        EXPECT_EQ(details.app.opener.opened(),
                  GetParam().withApp ? QList<QUrl>{QUrl(dialled)} : QList<QUrl>())
            << entry.name;
        details.app.backToMenu();
    }
}

// Every main phone contact point stands among the facts, titled with its label, where the device
// cannot call; where it can, the point's call row shows the number.
TEST_P(MainNumberTest, AMainContactNumberIsAFactWhereNoCallRowShowsIt) {
    DetailsPageInTheApp details(GetParam().idiom);
    details.app.opener.setSchemes(GetParam().withApp ? kHandset : kWebOnly);
    for (const SampleEntry& entry : {kPerson, kGardener}) {
        DetailsScrollView* page = details.open(entry);
        ASSERT_NE(page, nullptr) << entry.name;
        const QString label = QString::fromUtf8(entry.contactLabel);

        EntryDetailCell* row = factRowTitled(page, label);
        EXPECT_EQ(row != nullptr, !GetParam().withApp) << entry.name;
        if (row) {
            ASSERT_NE(row->value(), nullptr) << entry.name;
            EXPECT_EQ(row->value()->text(), QString::fromUtf8(entry.contactNumber)) << entry.name;
        }
        const QString callTitle = foundation::Format::fill(Strings::localized("CallNumberTitle"), {label});
        EXPECT_EQ(actionRowTitled(page, callTitle) != nullptr, GetParam().withApp) << entry.name;
        details.app.backToMenu();
    }
}

INSTANTIATE_TEST_SUITE_P(Dialler, MainNumberTest, testing::ValuesIn(kDevices), deviceCaseName);

namespace {

// Company 5200025's details reply with the fields given, as a directory may give them, in place
// of its own; pushed as a fault of the details request, so that it answers the next one.
devserver::Fault gardenerWith(const QJsonObject& fields) {
    QJsonObject contact = fields;
    contact.insert("resultId", kGardenerId);
    contact.insert("name", kGardener.name);
    const QJsonObject reply{
        {"resultCode", "SUCCESS"}, {"type", "COMPANY"}, {"_links", QJsonArray()}, {"contact", contact}};
    return {.body = QJsonDocument(reply).toJson(), .pathPrefix = kDetailsPath + "/" + kGardenerId};
}

// The gardener's details reply with one main contact point of the type, which shows the address.
devserver::Fault gardenerWithMainContactPoint(const char* type, const QString& address) {
    return gardenerWith(
        {{"contactPoints",
          QJsonArray{QJsonObject{
              {"type", type}, {"displayValue", address}, {"value", address}, {"mainInfo", true}}}}});
}

// Its home pages written without a scheme: its main one, an action row, and its shop's, a fact.
devserver::Fault gardenerWithBareHomePages() {
    return gardenerWith(
        {{"contactPoints", QJsonArray{QJsonObject{{"type", "WEBADDRESS"},
                                                  {"displayValue", "hansen-hagedesign.example"},
                                                  {"value", "www.hansen-hagedesign.example"},
                                                  {"mainInfo", true}},
                                      QJsonObject{{"type", "WEBADDRESS"},
                                                  {"value", "www.hagebutikken.example"},
                                                  {"mainInfo", false}}}}});
}

class HomePageTest : public testing::TestWithParam<DeviceCase> {};

} // namespace

// A home page is a fact wherever the device is: where nothing opens it, its row stands without a
// tap and no action row offers it, the main one too. An address without a scheme opens as an http one.
TEST_P(HomePageTest, StandsAsAFactAndOpensWithHttpInFrontWhereABrowserIs) {
    DetailsPageInTheApp details(GetParam().idiom);
    details.app.opener.setSchemes(GetParam().withApp ? kWebOnly : QSet<QString>());
    details.app.server.pushFault(gardenerWithBareHomePages());
    DetailsScrollView* page = details.open(kGardener);
    ASSERT_NE(page, nullptr);

    EntryDetailCell* fact = factRowShowing(page, QStringLiteral("www.hagebutikken.example"));
    ASSERT_NE(fact, nullptr);
    EXPECT_EQ(fact->title()->text(), Strings::localized("HomePageTitle"));
    details.tap(page, fact->value());
    EntryDetailCell* mainFact = factRowShowing(page, QStringLiteral("hansen-hagedesign.example"));
    ASSERT_EQ(mainFact == nullptr, GetParam().withApp);
    if (mainFact) {
        EXPECT_EQ(mainFact->title()->text(), Strings::localized("HomePageTitle"));
    }
    ActionDetailCell* action = actionRowTitled(page, Strings::localized("ShowHomePageTitle"));
    ASSERT_EQ(action != nullptr, GetParam().withApp);
    if (action) {
        EXPECT_EQ(action->value()->text(), QStringLiteral("hansen-hagedesign.example"));
        details.tap(page, action);
    }

    const QList<QUrl> opened{QUrl(QStringLiteral("http://www.hagebutikken.example")),
                             QUrl(QStringLiteral("http://www.hansen-hagedesign.example"))};
    EXPECT_EQ(details.app.opener.opened(), GetParam().withApp ? opened : QList<QUrl>());
    EXPECT_EQ(details.app.eventsOfType(QStringLiteral("homepage")),
              GetParam().withApp ? QStringList(2, "homepage " + kGardenerId) : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Browser, HomePageTest, testing::ValuesIn(kDevices), deviceCaseName);

namespace {

// A main Skype address of the gardener, the scheme of the app that opens it, and what the stand-in
// handset shows of it where the desktop has neither the Skype app nor a browser.
struct SkypeAddressCase {
    const char* name;
    const char* address;
    const char* openedBy;
    const char* onTheHandset;
};

const SkypeAddressCase kSkypeAddresses[] = {
    {"CallAddress", "skype:hansen-hagedesign?call", "skype", "Skype: hansen-hagedesign?call"},
    {"WebAddress", "https://skype.example/hansen-hagedesign", "https",
     "Web page: https://skype.example/hansen-hagedesign"}};

void PrintTo(const SkypeAddressCase& skype, std::ostream* os) {
    *os << skype.address;
}

using SkypeCase = std::tuple<DeviceCase, SkypeAddressCase>;

class SkypeTest : public testing::TestWithParam<SkypeCase> {};
class UnlabelledMainNumberTest : public testing::TestWithParam<DeviceCase> {};

std::string skypeCaseName(const testing::TestParamInfo<SkypeCase>& info) {
    return std::string(std::get<DeviceCase>(info.param).name) + std::get<SkypeAddressCase>(info.param).name;
}

} // namespace

// A main Skype address, a call address or a web one, is an action row where the device has the
// app that opens it (the Skype app, the browser), and a tap opens it; elsewhere, whatever other
// apps the device has, it stands among the facts without a tap.
TEST_P(SkypeTest, IsAnActionRowWhereAnAppOpensItAndAFactElsewhere) {
    const auto& [device, skype] = GetParam();
    const QString address = QString::fromLatin1(skype.address);
    const QSet<QString> everyApp = kWebOnly + QSet<QString>{QStringLiteral("skype")};
    DetailsPageInTheApp details(device.idiom);
    details.app.opener.setSchemes(
        device.withApp ? everyApp : everyApp - QSet<QString>{QString::fromLatin1(skype.openedBy)});
    details.app.server.pushFault(gardenerWithMainContactPoint("SKYPE", address));
    DetailsScrollView* page = details.open(kGardener);
    ASSERT_NE(page, nullptr);

    ActionDetailCell* call = actionRowTitled(page, Strings::localized("ShowSkypeProfileTitle"));
    EntryDetailCell* fact = factRowTitled(page, Strings::localized("SkypeTitle"));
    ASSERT_EQ(call != nullptr, device.withApp);
    ASSERT_EQ(fact != nullptr, !device.withApp);
    if (fact) {
        ASSERT_NE(fact->value(), nullptr);
        EXPECT_EQ(fact->value()->text(), address);
        details.tap(page, fact->value());
    } else {
        details.tap(page, call);
    }

    EXPECT_EQ(details.app.opener.opened(), device.withApp ? QList<QUrl>{QUrl(address)} : QList<QUrl>());
    EXPECT_EQ(details.app.eventsOfType(QStringLiteral("skype")),
              device.withApp ? QStringList{"skype " + kGardenerId} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(SkypeApp, SkypeTest,
                         testing::Combine(testing::ValuesIn(kDevices), testing::ValuesIn(kSkypeAddresses)),
                         skypeCaseName);

namespace {

// A main contact point of the gardener whose address a reply gives with blanks around it, the action
// row that may offer it, and what a tap on that row opens (nothing where no row may offer it).
struct BlankedAddressCase {
    const char* name;
    const char* type;
    const char* address;
    const char* rowTitle;
    const char* opened;
};

const BlankedAddressCase kBlankedAddresses[] = {
    {"ScriptAsHomePage", "WEBADDRESS", " javascript:alert(1)", "ShowHomePageTitle", ""},
    {"HomePage", "WEBADDRESS", " https://hansen-hagedesign.example ", "ShowHomePageTitle",
     "https://hansen-hagedesign.example"},
    {"Profile", "TWITTER", "\thttps://twitter.com/hagedesign", "ShowTwitterProfileTitle",
     "https://twitter.com/hagedesign"},
    {"SkypeWebAddress", "SKYPE", " https://skype.example/hansen-hagedesign\n", "ShowSkypeProfileTitle",
     "https://skype.example/hansen-hagedesign"},
};

void PrintTo(const BlankedAddressCase& blanked, std::ostream* os) {
    *os << blanked.name;
}

class BlankedAddressTest : public testing::TestWithParam<BlankedAddressCase> {};

} // namespace

// An address from a reply is judged without the blanks around it: its row is offered only for a
// scheme that the row may open, and a tap opens the address without them.
TEST_P(BlankedAddressTest, IsJudgedAndOpenedWithoutTheBlanks) {
    const BlankedAddressCase& blanked = GetParam();
    const QString opened = QString::fromLatin1(blanked.opened);
    DetailsPageInTheApp details(ui::Idiom::Phone);
    details.app.server.pushFault(
        gardenerWithMainContactPoint(blanked.type, QString::fromLatin1(blanked.address)));
    DetailsScrollView* page = details.open(kGardener);
    ASSERT_NE(page, nullptr);

    ActionDetailCell* row = actionRowTitled(page, Strings::localized(blanked.rowTitle));
    ASSERT_EQ(row != nullptr, !opened.isEmpty());
    if (row)
        details.tap(page, row);

    EXPECT_EQ(details.app.opener.opened(), opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
}

INSTANTIATE_TEST_SUITE_P(Replies, BlankedAddressTest, testing::ValuesIn(kBlankedAddresses),
                         [](const testing::TestParamInfo<BlankedAddressCase>& info) {
                             return std::string(info.param.name);
                         });

// Where the device cannot call, an unlabelled main number stands among the facts titled by its
// type; a mobile number that a text row shows, where the device has a messages app, stands there
// only.
TEST_P(UnlabelledMainNumberTest, IsAFactTitledByItsTypeUnlessATextRowShowsIt) {
    const QString landline = QStringLiteral("22 00 11 22");
    const QString mobile = QStringLiteral("900 11 222");
    DetailsPageInTheApp details(GetParam().idiom);
    details.app.opener.setSchemes(GetParam().withApp ? kWebOnly + QSet<QString>{QStringLiteral("sms")}
                                                     : kWebOnly);
    details.app.server.pushFault(gardenerWith(
        {{"contactPoints",
          QJsonArray{QJsonObject{{"type", "PHONE"}, {"displayValue", landline}, {"mainInfo", true}},
                     QJsonObject{{"type", "MOBILE_PHONE"}, {"displayValue", mobile}, {"mainInfo", true}}}}}));
    DetailsScrollView* page = details.open(kGardener);
    ASSERT_NE(page, nullptr);

    EntryDetailCell* landlineFact = factRowShowing(page, landline);
    ASSERT_NE(landlineFact, nullptr);
    EXPECT_EQ(landlineFact->title()->text(), Strings::localized("LandlineTitle"));
    EXPECT_EQ(actionRowsShowing(page, landline), 0);
    EntryDetailCell* mobileFact = factRowShowing(page, mobile);
    ASSERT_EQ(mobileFact != nullptr, !GetParam().withApp);
    if (mobileFact) {
        EXPECT_EQ(mobileFact->title()->text(), Strings::localized("MobileTitle"));
    }
    EXPECT_EQ(actionRowsShowing(page, mobile), GetParam().withApp ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Messages, UnlabelledMainNumberTest, testing::ValuesIn(kDevices), deviceCaseName);

namespace {

// A video address and whether the video player takes it.
struct VideoCase {
    const char* name;
    const char* address;
    bool plays;
};

const VideoCase kVideoAddresses[] = {
    {"Https", "https://video.example/hagedesign.mp4", true},
    {"JavaScript", "javascript:alert(1)", false},
    {"File", "file:///etc/passwd", false},
    {"Data", "data:video/mp4;base64,AAAA", false},
};

class VideoOfferTest : public testing::TestWithParam<std::tuple<ui::Idiom, VideoCase>> {
protected:
    VideoOfferTest() { VideoUtils::sharedInstance().setMoviePlayer(&player); }
    ~VideoOfferTest() override { VideoUtils::sharedInstance().setMoviePlayer(nullptr); }

    media::RecordingMoviePlayer player;
};

} // namespace

// A company's video is offered, as a row on a phone and as a section on a tablet, only for an
// address the video player takes; a tap plays it. The section's thumbnail fills it, with the play
// symbol at its middle.
TEST_P(VideoOfferTest, IsOfferedOnlyForAnAddressThePlayerTakes) {
    const auto& [idiom, video] = GetParam();
    DetailsPageInTheApp details(idiom);
    const QString thumbnail = details.app.server.baseUrl().toString() + "media/thumbnails/5200108.png";
    details.app.server.pushFault(
        gardenerWith({{"video", QJsonObject{{"thumnailUri", thumbnail}, {"videoUri", video.address}}}}));
    DetailsScrollView* page = details.open(kGardener);
    ASSERT_NE(page, nullptr);

    ui::View* offer = idiom == ui::Idiom::Pad ? static_cast<ui::View*>(page->videoView())
                                              : actionRowTitled(page, Strings::localized("ShowVideoTitle"));
    ASSERT_EQ(offer != nullptr, video.plays);
    if (VideoView* section = page->videoView()) {
        EXPECT_GT(section->bounds().width(), 300);
        EXPECT_EQ(section->thumbnailView()->frame(), section->bounds());
        EXPECT_EQ(section->playButton()->center(), section->bounds().center());
    }
    if (offer)
        details.tap(page, offer);

    EXPECT_EQ(player.played(),
              video.plays ? QList<QUrl>{QUrl(QString::fromUtf8(video.address))} : QList<QUrl>());
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, VideoOfferTest,
    testing::Combine(testing::Values(ui::Idiom::Phone, ui::Idiom::Pad), testing::ValuesIn(kVideoAddresses)),
    [](const testing::TestParamInfo<std::tuple<ui::Idiom, VideoCase>>& info) {
        return idiomName({std::get<0>(info.param), info.index}) + std::get<1>(info.param).name;
    });

class VideoDoubleClickTest : public testing::TestWithParam<ui::Idiom> {};

// Two clicks of the mouse 120 ms apart on a company's video, as a double click gives them, the second
// while the video screen is coming in: on a tablet on the thumbnail, on a phone on the video's row. The
// video starts once, with one usage event, and plays to its end on the screen that came in.
TEST_P(VideoDoubleClickTest, StartsTheVideoOnceAndItPlays) {
    DetailsPageInTheApp details(GetParam());
    const QString service = details.app.server.baseUrl().toString();
    details.app.server.pushFault(
        gardenerWith({{"video", QJsonObject{{"thumnailUri", service + "media/thumbnails/5200108.png"},
                                            {"videoUri", service + "media/videos/5200108.mp4"}}}}));
    DetailsScrollView* page = details.open(kGardener);
    ASSERT_NE(page, nullptr);
    ui::View* offer = GetParam() == ui::Idiom::Pad
                          ? static_cast<ui::View*>(page->videoView())
                          : actionRowTitled(page, Strings::localized("ShowVideoTitle"));
    ASSERT_NE(offer, nullptr);
    scrollIntoSight(page, offer);
    details.app.settle();

    QWindow* window = details.app.window()->windowHandle();
    const QPoint middle = offer->convertRect(offer->bounds(), nullptr).center().toPoint();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, middle);
    details.app.clock.advance(120);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, middle, 120);
    details.app.clock.advance(1000);
    QCoreApplication::processEvents();

    const QPointer<media::VideoScreen> video =
        qobject_cast<media::VideoScreen*>(details.app.front()->presentedViewController());
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(processEventsUntil(
        [&] { return !VideoUtils::sharedInstance().isPlaying() || !video->errorLabel()->isHidden(); }));
    EXPECT_TRUE(video->errorLabel()->isHidden()) << video->errorLabel()->text().toStdString();
    EXPECT_EQ(details.app.eventsOfType(QStringLiteral("video")), QStringList{"video " + kGardenerId});
}

INSTANTIATE_TEST_SUITE_P(Devices, VideoDoubleClickTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);

// A call and a text message to the same number hand it over in the same form.
TEST(HandOffTest, CallsAndTextsGetTheSameFormOfANumber) {
    DetailsPageInTheApp details(ui::Idiom::Phone);
    details.app.opener.setSchemes(kHandset);
    DetailsScrollView* page = details.open(kGardener);
    ASSERT_NE(page, nullptr);

    details.tap(page, actionRowTitled(page, callRowTitle()));
    details.tap(page, actionRowTitled(page, Strings::localized("SendMessageTitle")));

    EXPECT_EQ(details.app.opener.opened(), QList<QUrl>({QUrl(QStringLiteral("tel:+4723587162")),
                                                        QUrl(QStringLiteral("sms:+4723587162"))}));
}

class ShareComposerTest : public testing::TestWithParam<SampleEntry> {};

// The lines the text view shows, as its editor lays them out.
QStringList shownLines(const ui::TextView* view) {
    const QTextDocument* document = view->textEdit()->document();
    // Lays the whole document out.
    document->size();
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int index = 0; index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            lines.append(block.text().mid(line.textStart(), line.textLength()));
        }
    }
    return lines;
}

// The share composer takes the recipients the user types as it opens, and its body shows each field
// on a line of its own, a field wider than the sheet going on over the lines below.
TEST_P(ShareComposerTest, TakesTypedRecipientsAndShowsTheBodyLineByLine) {
    DetailsPageInTheApp details(ui::Idiom::Phone);
    DetailsScrollView* page = details.open(GetParam());
    ASSERT_NE(page, nullptr);
    details.tap(page, actionRowTitled(page, Strings::localized("ShareContactTitle")));
    auto* composer =
        qobject_cast<compose::MessageComposeViewController*>(details.app.front()->presentedViewController());
    ASSERT_NE(composer, nullptr);

    const QString body = composer->body();
    EXPECT_TRUE(body.startsWith("Navn:  " + QString::fromUtf8(GetParam().name) + "\nAdresse:  "))
        << qPrintable(body);
    const ui::TextView* bodyView = composer->bodyView();
    // Each field takes whole lines of its own (spaces aside, which a wrapped line leaves out).
    QStringList shown = shownLines(bodyView);
    for (QString field : body.split(QLatin1Char('\n'))) {
        field.remove(QLatin1Char(' '));
        QString fieldLines;
        while (!shown.isEmpty() && fieldLines.size() < field.size())
            fieldLines += shown.takeFirst().remove(QLatin1Char(' '));
        EXPECT_EQ(fieldLines, field);
    }
    EXPECT_TRUE(shown.isEmpty()) << qPrintable(shown.join(QLatin1Char('|')));
    EXPECT_GE(bodyView->frame().height(),
              shownLines(bodyView).size() * QFontMetricsF(bodyView->textEdit()->font()).height());

    details.app.typeKeys(QStringLiteral("431 55 263, 22 99 99 99"));
    details.app.tap(composer->sendButton());

    ASSERT_EQ(details.messages.sent().size(), 1);
    EXPECT_EQ(details.messages.sent()[0].recipients, QStringList({"431 55 263", "22 99 99 99"}));
    EXPECT_EQ(details.messages.sent()[0].body, body);
}

INSTANTIATE_TEST_SUITE_P(Entries, ShareComposerTest, testing::Values(kPerson, kGardener),
                         [](const auto& info) {
                             return std::string(
                                 info.param.list == ResultTypeSelectionView::kPersons ? "Person" : "Company");
                         });

namespace {

// What each navigation app the chooser offers is handed for Emil Hansen, as the stand-in handset
// lists it: TomTom and Navigon their launch texts exactly, Google Maps (without a maps app that
// takes map items) the web map page.
struct NavigationCase {
    const char* app;
    QString handOff;
};

// The web map page of the bundled configuration.
const QString kWebMapPage = QStringLiteral("http://127.0.0.1:5775/pages/kart/maps");

const QString kTomTomLaunchText =
    QStringLiteral("tomtomhome://geo:action=navigateto&lat=59.926877&long=10.956966&name=Emil%20Hansen");

const NavigationCase kNavigationApps[] = {
    {"TomTom", "Navigation app: " + kTomTomLaunchText},
    {"Navigon", "Navigation app: navigon://coordinate/Emil%20Hansen/10.956966/59.926877"},
    {"Google Maps", "Web page: " + kWebMapPage + "?saddr=&daddr=59.926877,10.956966 (Emil Hansen)"},
};

// Taps the page's navigation row and then the app's button in the chooser it shows where it offers
// several apps; false when there is no such row, chooser or button.
bool navigateWith(DetailsPageInTheApp& details, DetailsScrollView* page, const QString& app) {
    ActionDetailCell* row = actionRowTitled(page, Strings::localized("NavigationTitle"));
    if (!row)
        return false;
    details.tap(page, row);
    // The one app offered gets the destination at once.
    if (NavigationManager::supportedNavigationSchemes() == QStringList{app})
        return true;
    ui::DialogView* chooser = ui::DialogView::shownDialogs().value(0);
    for (int index = 0; chooser && index < chooser->numberOfButtons(); ++index) {
        if (chooser->buttonTitleAtIndex(index) == app) {
            details.app.tap(chooser->buttonAtIndex(index));
            return true;
        }
    }
    return false;
}

// The message of the one alert on screen; empty when there is none.
QString shownAlertMessage() {
    const QList<ui::DialogView*> dialogs = ui::DialogView::shownDialogs();
    auto* alert = dialogs.size() == 1 ? qobject_cast<ui::AlertView*>(dialogs.first()) : nullptr;
    return alert ? alert->message() : QString();
}

// The app as main() starts it with --handset, on a desktop without applications of its own, so
// that the stand-in handset lists every hand-off.
class HandsetTest : public testing::TestWithParam<ui::Idiom> {
protected:
    HandsetTest() { ui::Application::shared().setUrlOpener(&handset); }

    QString lastHandOff() const { return handset.handOffs().value(handset.handOffs().size() - 1); }

    const BareDesktop desktop;
    ui::HandsetUrlOpener handset;
    DetailsPageInTheApp details{GetParam()};
};

using NavigationHandOffTest = HandsetTest;
using SkypeHandOffTest = HandsetTest;

} // namespace

// With --handset, every navigation app gets the destination in its own launch text, exactly.
TEST_P(NavigationHandOffTest, TheHandsetListsEachAppsLaunchTextExactly) {
    DetailsScrollView* page = details.open(kPerson);
    ASSERT_NE(page, nullptr);

    for (const NavigationCase& navigation : kNavigationApps) {
        ASSERT_TRUE(navigateWith(details, page, QString::fromUtf8(navigation.app))) << navigation.app;
        EXPECT_EQ(lastHandOff(), navigation.handOff);
        EXPECT_EQ(ui::DialogView::shownDialogs(), QList<ui::DialogView*>()) << navigation.app;
    }
    EXPECT_EQ(details.app.eventsOfType(QStringLiteral("external-navigation")),
              QStringList(3, QStringLiteral("external-navigation 3100001")));
}

INSTANTIATE_TEST_SUITE_P(Devices, NavigationHandOffTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad));

// With --handset, a main Skype address is an action row, and a tap shows the hand-off on the
// handset: a call address as its Skype takes it, a web address with the web pages.
TEST_P(SkypeHandOffTest, ARowHandsTheAddressToTheHandset) {
    for (const SkypeAddressCase& skype : kSkypeAddresses) {
        SCOPED_TRACE(skype.address);
        CacheSingleton::instance().detailsCache().clear();
        details.app.server.pushFault(
            gardenerWithMainContactPoint("SKYPE", QString::fromLatin1(skype.address)));
        DetailsScrollView* page = details.open(kGardener);
        ASSERT_NE(page, nullptr);

        ActionDetailCell* row = actionRowTitled(page, Strings::localized("ShowSkypeProfileTitle"));
        ASSERT_NE(row, nullptr);
        details.tap(page, row);
        EXPECT_EQ(lastHandOff(), QString::fromUtf8(skype.onTheHandset));
        EXPECT_EQ(ui::DialogView::shownDialogs(), QList<ui::DialogView*>());
        details.app.backToMenu();
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, SkypeHandOffTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);

// Without --handset, TomTom's launch text goes as it stands to the application that the desktop
// registers for it, the only navigation app there is.
TEST(DesktopNavigationHandOffTest, TheDesktopsNavigationAppGetsTheLaunchTextAsItStands) {
    BareDesktop desktop;
    desktop.registerApplicationFor(QStringLiteral("tomtomhome"));
    desktop.installXdgOpen();
    DetailsPageInTheApp details(ui::Idiom::Phone);
    ui::Application::shared().setUrlOpener(nullptr);
    DetailsScrollView* page = details.open(kPerson);
    ASSERT_NE(page, nullptr);

    ASSERT_TRUE(navigateWith(details, page, NavigationManager::kTomTom));

    EXPECT_EQ(desktop.handedToXdgOpen(1), QStringList{kTomTomLaunchText});
    EXPECT_EQ(shownAlertMessage(), QString());
}

namespace {

// Emil Hansen's details page in the app as main() starts it without --handset, on a desktop with
// applications registered for TomTom's and web addresses and no other, whose xdg-open finds no
// program to reach them: it says so, naming the address, and fails.
class BareDesktopDetailsTest : public testing::Test {
protected:
    BareDesktopDetailsTest() {
        desktop.registerApplicationFor(QStringLiteral("tomtomhome"));
        desktop.registerApplicationFor(QStringLiteral("http"));
        desktop.installXdgOpen(3);
        ui::Application::shared().setUrlOpener(nullptr);
        page = details.open(kPerson);
    }

    BareDesktop desktop;
    DetailsPageInTheApp details{ui::Idiom::Phone};
    DetailsScrollView* page = nullptr;
};

} // namespace

// Where the desktop has no program for what the app hands over, the user reads so.
TEST_F(BareDesktopDetailsTest, TheUserReadsThatNothingTookTheDestination) {
    ASSERT_NE(page, nullptr);
    const std::pair<QString, const char*> refusals[] = {
        {NavigationManager::kTomTom, "HandOffRefused"},
        {NavigationManager::kGoogleMaps, "HandOffRefusedWebPage"}};
    for (const auto& [app, message] : refusals) {
        ASSERT_TRUE(navigateWith(details, page, app)) << app.toStdString();
        details.app.waitFor([] { return !shownAlertMessage().isEmpty(); });
        EXPECT_EQ(shownAlertMessage(), Strings::localized(message)) << app.toStdString();
        EXPECT_FALSE(Strings::localized(message).isEmpty());
        ui::DialogView* alert = ui::DialogView::shownDialogs().value(0);
        ASSERT_NE(alert, nullptr);
        ASSERT_EQ(alert->numberOfButtons(), 1);
        EXPECT_EQ(alert->buttonTitleAtIndex(0), Strings::localized("Ok"));
        details.app.tap(alert->buttonAtIndex(0));
        EXPECT_EQ(shownAlertMessage(), QString());
    }
}

// Nothing in the app's log names the destination that the desktop did not open: not what xdg-open
// says of it, nor Qt's messages or the app's own lines.
TEST_F(BareDesktopDetailsTest, TheLogNamesNoDestination) {
    ASSERT_NE(page, nullptr);
    const StandardErrorCapture standardError;
    const MessageCapture qtMessages;
    const LogCapture log;
    for (const QString& app : {NavigationManager::kTomTom, NavigationManager::kGoogleMaps}) {
        ASSERT_TRUE(navigateWith(details, page, app)) << app.toStdString();
        ASSERT_TRUE(details.app.waitFor([] { return !shownAlertMessage().isEmpty(); })) << app.toStdString();
        details.app.tap(ui::DialogView::shownDialogs().first()->buttonAtIndex(0));
    }

    EXPECT_EQ(desktop.handedToXdgOpen().size(), 2);
    for (const char* destination : {"Emil", "59.926877"}) {
        EXPECT_FALSE(standardError.text().contains(QString::fromLatin1(destination))) << destination;
        EXPECT_EQ(qtMessages.linesContaining(QString::fromLatin1(destination)), QStringList()) << destination;
        EXPECT_FALSE(log.text().contains(QString::fromLatin1(destination))) << destination;
    }
}

namespace {

// A person with roles, whose financial-figures page carries the name and the unit id.
const SampleEntry kPersonWithRoles{
    "per hansen", ResultTypeSelectionView::kPersons, "Per Hansen", "488 69 144", "Mobil", "488 69 144"};

} // namespace

// An address the desktop did not open and a request that failed reach the log by their host and
// the service's own path words: no name, unit id, result id or e-mail address.
TEST(FailedAddressLogTest, NamesNoPersonCompanyIdOrMailbox) {
    const BareDesktop desktop;
    DetailsPageInTheApp details(ui::Idiom::Phone);
    ui::Application::shared().setUrlOpener(nullptr);
    const MessageCapture log;

    DetailsScrollView* page = details.open(kPersonWithRoles);
    ASSERT_NE(page, nullptr);
    details.tap(page, actionRowTitled(page, Strings::localized("ShowVindhovRolesTitle")));
    details.app.backToMenu();
    page = details.open(kGardener);
    ASSERT_NE(page, nullptr);
    EntryDetailCell* email = factRowTitled(page, Strings::localized("EmailTitle"));
    ASSERT_NE(email, nullptr);
    details.tap(page, email->value());
    details.app.backToMenu();
    details.app.server.pushFault({.dropConnection = true, .pathPrefix = kDetailsPath + "/"});
    ASSERT_TRUE(details.tapResult(kPerson));
    EXPECT_TRUE(details.app.waitFor([&log] { return !log.linesContaining("URL Failed").isEmpty(); }));

    EXPECT_FALSE(log.linesContaining("http://127.0.0.1:5775/pages/regnskap/<id> is not opened").isEmpty());
    EXPECT_FALSE(log.linesContaining("mailto:<id> is not opened").isEmpty());
    EXPECT_FALSE(log.linesContaining("URL Failed: " + details.app.server.baseUrl().toString() +
                                     "kvserver/api/v1/search/details/<id>")
                     .isEmpty());
    for (const char* secret : {"per-hansen", "U000008", "post@", "hagedesign", "3100001"})
        EXPECT_EQ(log.linesContaining(QString::fromLatin1(secret)), QStringList()) << secret;
}

namespace {

// The light disc that the stand-in service draws on every profile picture, as the view draws it:
// its width along the picture's middle row and its height along its middle column, in pixels.
QSize drawnDiscSize(const ImageView* view) {
    const QRect drawn = view->convertRect(view->imageRect(), nullptr).toAlignedRect();
    const QImage picture = view->window()->grab(drawn).toImage();
    const QPoint middle(picture.width() / 2, picture.height() / 2);
    // Halfway between the disc's grey and the ground's, at a corner.
    const int threshold = (qGray(picture.pixel(middle)) + qGray(picture.pixel(1, 1))) / 2;
    QSize disc;
    for (int x = 0; x < picture.width(); ++x)
        disc.rwidth() += qGray(picture.pixel(x, middle.y())) > threshold ? 1 : 0;
    for (int y = 0; y < picture.height(); ++y)
        disc.rheight() += qGray(picture.pixel(middle.x(), y)) > threshold ? 1 : 0;
    return disc;
}

class ProfilePictureTest : public testing::TestWithParam<ui::Idiom> {};

} // namespace

// A person's round picture is drawn round wherever it shows: in the summary, and on a tablet in
// the page's picture section as wide as its column.
TEST_P(ProfilePictureTest, KeepsItsProportions) {
    DetailsPageInTheApp details(GetParam());
    DetailsScrollView* page = details.open(kPerson);
    ASSERT_NE(page, nullptr);
    QList<ImageView*> shown;
    for (ImageView* view : {page->summaryView()->profileView(), page->profileView()}) {
        if (view && view->isVisible())
            shown.append(view);
    }
    ASSERT_EQ(shown.contains(page->profileView()), GetParam() == ui::Idiom::Pad);
    ASSERT_FALSE(shown.isEmpty());
    ASSERT_TRUE(details.app.waitFor([&shown] {
        return std::all_of(shown.cbegin(), shown.cend(),
                           [](ImageView* view) { return !view->image().isNull(); });
    }));
    details.app.settle();

    for (ImageView* view : std::as_const(shown)) {
        const QSizeF image = view->image().size();
        const QRectF drawn = view->imageRect();
        EXPECT_NEAR(drawn.width() / drawn.height(), image.width() / image.height(), 0.01);
        const QSize disc = drawnDiscSize(view);
        EXPECT_GT(disc.width(), 10);
        EXPECT_NEAR(disc.width(), disc.height(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, ProfilePictureTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad));

namespace {

// A company with an advertiser's logo, and where the service keeps the logo.
const SampleEntry kGarage{"bilverksted",        ResultTypeSelectionView::kCompanies,
                          "Hansen Bilverksted", "22 18 36 17",
                          "Vakttelefon",        "498 44 954"};
const QString kGarageLogoPath = QStringLiteral("/media/logos/5200030.png");

bool imageLoadsAreIdle() {
    return ImageView::sharedLoadFromCacheQueue().activeThreadCount() == 0 &&
           ImageView::sharedLoadQueue().activeThreadCount() == 0;
}

} // namespace

// A logo that the service sends cut short, as Qt reads a chunk size it cannot read after good chunks,
// shows nothing in the summary of a phone's details page rather than its upper part over grey, and
// is not kept: the page opened again fetches it anew and shows it whole. (A tablet's details panel
// shows no logo in its summary.)
TEST(CutLogoTest, IsNeitherShownNorKept) {
    DetailsPageInTheApp details(ui::Idiom::Phone);
    devserver::DevServer& server = details.app.server;
    const QUrl logoUrl = server.baseUrl().resolved(QUrl(kGarageLogoPath.mid(1)));
    DataCache::sharedCache().removeDataForUrl(logoUrl);
    // The result list shows the logo first; the page asks for it again once it is no longer kept.
    int listRequests = 0;
    DetailsScrollView* page = details.open(kGarage, [&] {
        EXPECT_TRUE(details.app.waitFor([&server] { return server.requestCount(kGarageLogoPath) > 0; }));
        EXPECT_TRUE(details.app.waitFor(imageLoadsAreIdle));
        listRequests = server.requestCount(kGarageLogoPath);
        DataCache::sharedCache().removeDataForUrl(logoUrl);
        server.pushFault(cutAfterAGoodChunk(encodedImage(QSize(200, 80), "JPEG"), kGarageLogoPath));
    });
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(details.app.waitFor([&server, &listRequests] {
        return server.requestCount(kGarageLogoPath) == listRequests + 1 && imageLoadsAreIdle();
    }));
    details.app.settle();
    const ImageView* logo = page->summaryView()->logoView();
    EXPECT_EQ(logo->imageUrl(), logoUrl);
    EXPECT_TRUE(logo->image().isNull());
    EXPECT_FALSE(DataCache::sharedCache().dataForUrl(logoUrl).has_value());

    details.app.backToMenu();
    page = details.open(kGarage);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(details.app.waitFor([page] { return !page->summaryView()->logoView()->image().isNull(); }));
}

namespace {

// A company with photos and a video, whose video section ends the tablet's right column.
const SampleEntry kPizzeria{"pizzakroken", ResultTypeSelectionView::kCompanies,
                            "Pizzakroken", "21 94 83 91",
                            "Sentralbord", "21 94 83 91"};

// The viewer's first photo; nullptr when it shows none.
ImageView* firstPhoto(const PhotoController* viewer) {
    for (ui::View* view : viewer->scrollView()->subviews()) {
        if (auto* photo = qobject_cast<ImageView*>(view))
            return photo;
    }
    return nullptr;
}

// The pizzeria's page, once its photo has come (page stays nullptr when it did not).
class PizzeriaPageTest : public testing::TestWithParam<ui::Idiom> {
protected:
    PizzeriaPageTest() {
        DetailsScrollView* opened = details.open(kPizzeria);
        if (opened && details.app.waitFor([opened] { return !opened->photoView()->image().isNull(); }))
            page = opened;
        details.app.settle();
    }

    DetailsPageInTheApp details{GetParam()};
    DetailsScrollView* page = nullptr;
};

using PhotoViewerTest = PizzeriaPageTest;
using LastCardTest = PizzeriaPageTest;

} // namespace

// A click on the page's photo opens the viewer over the whole window, the status bar hidden: its
// close bar is the window's top, with nothing of the screen below above it, and the photo stands on
// black.
TEST_P(PhotoViewerTest, CoversTheWholeWindowWithThePhotoOnBlack) {
    ASSERT_NE(page, nullptr);
    scrollIntoSight(page, page->photoView());
    details.app.settle();

    details.app.click(page->photoView());

    auto* viewer = qobject_cast<PhotoController*>(details.app.front()->presentedViewController());
    ASSERT_NE(viewer, nullptr);
    ImageView* photo = firstPhoto(viewer);
    ASSERT_NE(photo, nullptr);
    ASSERT_TRUE(details.app.waitFor([photo] { return !photo->image().isNull(); }));
    details.app.settle();
    ui::Window* window = details.app.window();
    EXPECT_TRUE(ui::Application::shared().isStatusBarHidden());
    EXPECT_TRUE(viewer->view()->frame() == window->bounds());
    EXPECT_EQ(viewer->scrollView()->contentSize().height(), window->bounds().height());
    const QImage shown = window->grab().toImage();
    // At the right end of the close bar, where no title stands.
    const int right = shown.width() - 2;
    const int barMiddle =
        qRound(viewer->exitButton()->convertRect(viewer->exitButton()->bounds(), nullptr).center().y());
    EXPECT_EQ(shown.pixelColor(right, 1), shown.pixelColor(right, barMiddle));
    const QRectF drawn = photo->convertRect(photo->imageRect(), nullptr);
    ASSERT_LT(drawn.bottom(), window->bounds().bottom() - 20);
    EXPECT_EQ(shown.pixelColor(5, qRound((drawn.bottom() + window->bounds().bottom()) / 2)),
              QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(Devices, PhotoViewerTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);

// Scrolled to its end with the mouse wheel, the page keeps below its lowest card the gap that
// stands between its cards.
TEST_P(LastCardTest, KeepsTheGapBelowIt) {
    ASSERT_NE(page, nullptr);
    ui::ScrollView* scroll = page->scrollView();

    for (int turn = 0; turn < 20 && scroll->contentOffset() != scroll->maximumContentOffset(); ++turn)
        details.app.wheel(scroll, -3);

    ASSERT_EQ(scroll->contentOffset(), scroll->maximumContentOffset());
    qreal lowest = 0;
    for (ui::View* card : page->contentView()->subviews()) {
        if (LayoutUtils::shouldLayoutView(card))
            lowest = std::max(lowest, card->convertRect(card->bounds(), scroll).bottom());
    }
    EXPECT_EQ(scroll->contentOffset().y() + scroll->bounds().height() - lowest, LayoutUtils::kSectionGap);
}

INSTANTIATE_TEST_SUITE_P(Devices, LastCardTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad), idiomName);
