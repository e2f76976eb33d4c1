#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "../../app/RunningApp.h"
#include "../DetailsPageRows.h"
#include "app/results/CompanyEntryCell.h"
#include "app/results/PersonEntryCell.h"
#include "app/search/BaseSearchController.h"
#include "app/search/ResultTypeSelectionView.h"
#include "client/model/CompanyEntry.h"
#include "client/model/PersonEntry.h"
#include "details/views/DetailsScrollView.h"
#include "details/views/EntryDetailCell.h"
#include "details/views/EntryDetailsView.h"
#include "maps/NavigationManager.h"
#include "platform/compose/MessageComposeViewController.h"
#include "platform/compose/RecordingMessageSender.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/HandsetUrlOpener.h"
#include "platform/ui/SegmentedControl.h"
#include "support/BareDesktop.h"
#include "support/MessageCapture.h"

namespace {

using foundation::Strings;

const QSet<QString> kWebOnly{QStringLiteral("http"), QStringLiteral("https")};
const QSet<QString> kHandset{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("tel"),
                             QStringLiteral("sms")};

// A sample entry and how a user finds it: the query, the list it stands in, its main number.
struct SampleEntry {
    const char* query;
    int list;
    const char* name;
    const char* phoneNumber;
};

const SampleEntry kPerson{"emil hansen", ResultTypeSelectionView::kPersons, "Emil Hansen", "438 56 622"};
// Its main contact points hold a Skype call address beside the phone numbers and the home page.
const SampleEntry kGardener{"hagedesign", ResultTypeSelectionView::kCompanies, "Hansen Hagedesign",
                            "23 58 71 62"};
const QString kGardenerId = QStringLiteral("5200025");

// The app as main() starts it, a details page opened from a search as a user opens it.
class DetailsPageInTheApp {
public:
    explicit DetailsPageInTheApp(ui::Idiom idiom)
        : app(idiom) {
        compose::MessageComposeViewController::setMessageSender(&messages);
    }
    ~DetailsPageInTheApp() { compose::MessageComposeViewController::setMessageSender(nullptr); }
    Q_DISABLE_COPY_MOVE(DetailsPageInTheApp)

    // Searches from the main menu, picks the entry's list and taps the entry; the page shown then
    // (a screen of its own on a phone, the search screen's panel on a tablet), or nullptr.
    DetailsScrollView* open(const SampleEntry& entry) {
        app.searchFromMenu(QString::fromUtf8(entry.query));
        auto* search = qobject_cast<BaseSearchController*>(app.front());
        if (!search || !app.waitFor([search] { return search->currentResultList() != nullptr; }))
            return nullptr;
        app.settle();
        app.selectList(search, entry.list);
        ui::View* row = rowNamed(search->currentResultList(), QString::fromUtf8(entry.name));
        if (!row)
            return nullptr;
        app.tap(row);
        DetailsScrollView* page = nullptr;
        app.waitFor([&] { return (page = shownPage(QString::fromUtf8(entry.name))) != nullptr; });
        app.settle();
        return page;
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

// The fact row titled so; nullptr when the page has none.
EntryDetailCell* factRowTitled(const DetailsScrollView* page, const QString& title) {
    for (ui::View* view : page->entryDetailsView()->subviews()) {
        auto* row = qobject_cast<EntryDetailCell*>(view);
        if (row && row->title() && row->title()->text() == title)
            return row;
    }
    return nullptr;
}

QString callRowTitle() {
    return foundation::Format::fill(Strings::localized("CallNumberTitle"),
                                    {Strings::localized("CallNumberDefaultTitle")});
}

struct DeviceCase {
    const char* name;
    ui::Idiom idiom;
    bool dialler;
};

class MainNumberTest : public testing::TestWithParam<DeviceCase> {};

} // namespace

// A person's or company's main number stands among the facts on phones and tablets alike; where
// the device can call, a tap on it calls, and elsewhere it is a plain fact.
TEST_P(MainNumberTest, StandsAmongTheFactsWithOrWithoutADialler) {
    DetailsPageInTheApp details(GetParam().idiom);
    details.app.opener.setSchemes(GetParam().dialler ? kHandset : kWebOnly);
    for (const SampleEntry& entry : {kPerson, kGardener}) {
        details.app.opener.clear();
        DetailsScrollView* page = details.open(entry);
        ASSERT_NE(page, nullptr) << entry.name;

        EntryDetailCell* row = factRowTitled(page, Strings::localized("LandlineTitle"));
        ASSERT_NE(row, nullptr) << entry.name;
        ASSERT_NE(row->value(), nullptr) << entry.name;
        EXPECT_EQ(row->value()->text(), QString::fromUtf8(entry.phoneNumber)) << entry.name;
        EXPECT_EQ(actionRowTitled(page, callRowTitle()) != nullptr, GetParam().dialler) << entry.name;

        details.tap(page, row->value());
        const QString dialled = QStringLiteral("tel:+47") + QString::fromUtf8(entry.phoneNumber).remove(' ');
        EXPECT_EQ(details.app.opener.opened(),
                  GetParam().dialler ? QList<QUrl>{QUrl(dialled)} : QList<QUrl>())
            << entry.name;
        details.app.backToMenu();
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, MainNumberTest,
                         testing::Values(DeviceCase{"PhoneWithoutDialler", ui::Idiom::Phone, false},
                                         DeviceCase{"TabletWithoutDialler", ui::Idiom::Pad, false},
                                         DeviceCase{"PhoneWithDialler", ui::Idiom::Phone, true},
                                         DeviceCase{"TabletWithDialler", ui::Idiom::Pad, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A Skype call address is offered only where the device opens "skype:", and a tap opens it.
TEST(ProfileRowTest, SkypeOpensItsOwnAddressWhereTheDeviceCan) {
    const QString title = Strings::localized("ShowSkypeProfileTitle");
    {
        DetailsPageInTheApp details(ui::Idiom::Phone);
        DetailsScrollView* page = details.open(kGardener);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(actionRowTitled(page, title), nullptr);
    }
    DetailsPageInTheApp details(ui::Idiom::Phone);
    details.app.opener.setSchemes(kWebOnly + QSet<QString>{QStringLiteral("skype")});
    DetailsScrollView* page = details.open(kGardener);
    ASSERT_NE(page, nullptr);
    ActionDetailCell* skype = actionRowTitled(page, title);
    ASSERT_NE(skype, nullptr);

    details.tap(page, skype);

    EXPECT_EQ(details.app.opener.opened(), QList<QUrl>{QUrl(QStringLiteral("skype:hansen-hagedesign?call"))});
    EXPECT_EQ(details.app.eventsOfType(QStringLiteral("skype")), QStringList{"skype " + kGardenerId});
}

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

// The share composer takes the recipients the user types, and its body keeps one field a line.
TEST(ShareComposerTest, TakesTypedRecipientsAndShowsTheBodyLineByLine) {
    DetailsPageInTheApp details(ui::Idiom::Phone);
    DetailsScrollView* page = details.open(kGardener);
    ASSERT_NE(page, nullptr);
    details.tap(page, actionRowTitled(page, Strings::localized("ShareContactTitle")));
    auto* composer =
        qobject_cast<compose::MessageComposeViewController*>(details.app.front()->presentedViewController());
    ASSERT_NE(composer, nullptr);

    const QString body = composer->body();
    EXPECT_TRUE(body.startsWith(QStringLiteral("Navn:  Hansen Hagedesign\nAdresse:  "))) << qPrintable(body);
    ui::Label* bodyLabel = composer->bodyLabel();
    const qsizetype lines = body.count(QLatin1Char('\n')) + 1;
    EXPECT_GE(bodyLabel->frame().height(), lines * QFontMetricsF(bodyLabel->font()).height());

    details.app.tap(composer->recipientsField());
    details.app.type(composer->recipientsField(), QStringLiteral("431 55 263, 22 99 99 99"));
    details.app.tap(composer->sendButton());

    ASSERT_EQ(details.messages.sent().size(), 1);
    EXPECT_EQ(details.messages.sent()[0].recipients, QStringList({"431 55 263", "22 99 99 99"}));
    EXPECT_EQ(details.messages.sent()[0].body, body);
}

namespace {

// What each navigation app the chooser offers is handed for Emil Hansen, as the stand-in handset
// lists it: TomTom and Navigon their launch texts exactly, Google Maps (without a maps app that
// takes map items) the web map page.
struct NavigationCase {
    const char* app;
    QString handOff;
};

const QString kTomTomLaunchText =
    QStringLiteral("tomtomhome://geo:action=navigateto&lat=59.926877&long=10.956966&name=Emil%20Hansen");

const NavigationCase kNavigationApps[] = {
    {"TomTom", "Navigation app: " + kTomTomLaunchText},
    {"Navigon", "Navigation app: navigon://coordinate/Emil%20Hansen/10.956966/59.926877"},
    {"Google Maps", "Web page: https://maps.google.com/maps?saddr=&daddr=59.926877,10.956966 (Emil Hansen)"},
};

// Taps the page's navigation row and then the app's button in the chooser it shows; false when
// there is no such row, chooser or button.
bool navigateWith(DetailsPageInTheApp& details, DetailsScrollView* page, const QString& app) {
    ActionDetailCell* row = actionRowTitled(page, Strings::localized("NavigationTitle"));
    if (!row)
        return false;
    details.tap(page, row);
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

class NavigationHandOffTest : public testing::TestWithParam<ui::Idiom> {};

} // namespace

// With --handset, every navigation app gets the destination in its own launch text, exactly.
TEST_P(NavigationHandOffTest, TheHandsetListsEachAppsLaunchTextExactly) {
    const BareDesktop desktop;
    ui::HandsetUrlOpener handset;
    DetailsPageInTheApp details(GetParam());
    ui::Application::shared().setUrlOpener(&handset);
    DetailsScrollView* page = details.open(kPerson);
    ASSERT_NE(page, nullptr);

    for (const NavigationCase& navigation : kNavigationApps) {
        ASSERT_TRUE(navigateWith(details, page, QString::fromUtf8(navigation.app))) << navigation.app;
        EXPECT_EQ(handset.handOffs().value(handset.handOffs().size() - 1), navigation.handOff);
        EXPECT_EQ(ui::DialogView::shownDialogs(), QList<ui::DialogView*>()) << navigation.app;
    }
    EXPECT_EQ(details.app.eventsOfType(QStringLiteral("external-navigation")),
              QStringList(3, QStringLiteral("external-navigation 3100001")));
}

INSTANTIATE_TEST_SUITE_P(Devices, NavigationHandOffTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad));

// Without --handset, TomTom's launch text goes as it stands to the application that the desktop
// registers for it.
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

// Emil Hansen's details page in the app as main() starts it without --handset, on a desktop with an
// application registered for TomTom's addresses and no other, and without xdg-open to reach it.
class BareDesktopDetailsTest : public testing::Test {
protected:
    BareDesktopDetailsTest() {
        desktop.registerApplicationFor(QStringLiteral("tomtomhome"));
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

// Qt's own warning about the web map page the desktop did not open names no destination.
TEST_F(BareDesktopDetailsTest, QtsWarningNamesNoDestination) {
    ASSERT_NE(page, nullptr);
    MessageCapture qtMessages;
    ASSERT_TRUE(navigateWith(details, page, NavigationManager::kGoogleMaps));
    EXPECT_FALSE(qtMessages.linesContaining(QStringLiteral("'https://maps.google.com/maps'")).isEmpty());
    EXPECT_EQ(qtMessages.linesContaining(QStringLiteral("Emil")), QStringList());
    EXPECT_EQ(qtMessages.linesContaining(QStringLiteral("59.926877")), QStringList());
}
