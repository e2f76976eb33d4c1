/*
 * Tests the more-choices screen once per idiom, phone and tablet, through a parameterized fixture
 * that starts the app and taps the main menu's settings icon. The checks cover the row list
 * (choices, titles, icons, layout and the version label), and that the four service rows log their
 * usage event before opening a page in the browser while the screen stays in front. They also
 * check that the contact and share rows open their screens and come back with the back button.
 * Separate tests cover the phone-only update row, the tablet's map pin, and how ChoiceHelper
 * answers values outside the choices.
 */
#include <gtest/gtest.h>

#include "../RunningApp.h"
#include "app/menu/BaseMainMenuController.h"
#include "app/more/ChoiceCell.h"
#include "app/more/ChoiceHelper.h"
#include "app/more/MoreChoicesPhoneController.h"
#include "app/more/MoreChoicesTabletController.h"
#include "app/share/SharePhoneController.h"
#include "client/config/Constants.h"
#include "details/contacts/UpdateContactsController.h"
#include "details/telemarketing/MarketingContactController.h"
#include "platform/addressbook/TemporaryStore.h"
#include "maps/MapEntryAnnotation.h"
#include "maps/MapManager.h"
#include "platform/mapkit/MapView.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "support/HookScope.h"

namespace {

// Notes, with each address opened, the usage events logged until then.
class EventCheckingOpener final : public ui::UrlOpener {
public:
    // Keeps a reference, so the recorder must outlive the opener; the tests pass app.events.
    explicit EventCheckingOpener(const UsageEventRecorder& events)
        : m_events(events) {}
    // Sends the address through the text form, fully encoded, so both entry points record alike.
    bool openURL(const QUrl& url) override { return openURLText(url.toString(QUrl::FullyEncoded)); }
    bool openURLText(const QString& text) override {
        // Copies the events logged so far at the moment of opening, which lets a test prove the
        // event was logged before the page opened.
        opened.append({text, m_events.events});
        return true;
    }
    // Reports every address as openable, so the screen never takes a cannot-open path.
    bool canOpenURL(const QUrl&) const override { return true; }

    struct Opening {
        QString url;
        QStringList eventsBefore;
    };
    // One entry per opening, in order; the tests clear it between cases.
    QList<Opening> opened;

private:
    const UsageEventRecorder& m_events;
};

// The start of every service page address; each case appends its page path.
const QString kPageBase = QStringLiteral("http://127.0.0.1:5775/pages/");

// Opens the more-choices screen from the main menu's settings button.
class MoreChoicesTest : public testing::TestWithParam<ui::Idiom> {
protected:
    // Builds the app in the parameter's idiom and taps settings, so every test begins with the
    // more-choices screen in front.
    MoreChoicesTest()
        : app(GetParam()) {
        app.tap(qobject_cast<BaseMainMenuController*>(app.front())->settingsIcon());
    }
    bool isPhone() const { return GetParam() == ui::Idiom::Phone; }
    // Finds the list on whichever controller type is in front; null when neither is.
    MoreChoicesView* list() const {
        if (auto* phone = app.frontAs<MoreChoicesPhoneController>())
            return phone->moreChoicesView();
        auto* tablet = app.frontAs<MoreChoicesTabletController>();
        return tablet ? tablet->moreChoicesView() : nullptr;
    }
    ui::Label* versionLabel() const {
        if (auto* phone = app.frontAs<MoreChoicesPhoneController>())
            return phone->versionLabel();
        return app.frontAs<MoreChoicesTabletController>()->versionLabel();
    }
    // Matches on the cell's choice value rather than its index, because row order differs from
    // choice values: choice 4 is the third row. Returns null when no row carries the choice.
    ChoiceCell* row(int choice) const {
        for (int index = 0; index < list()->entryViewCount(); ++index) {
            auto* cell = qobject_cast<ChoiceCell*>(list()->entryViewAtIndex(index));
            if (cell && cell->choice() == choice)
                return cell;
        }
        return nullptr;
    }
    // The screen a choice opened: pushed on phones, in the frame's pane on tablets.
    ui::ViewController* openedScreen() const {
        if (isPhone())
            return app.front();
        const QList<ui::ViewController*> pane =
            app.frontAs<MoreChoicesTabletController>()->childViewControllers();
        // The last child is the most recently shown screen.
        return pane.isEmpty() ? nullptr : pane.last();
    }

    // The telemarketing-warning screen finds the address book open to it.
    addressbook::TemporaryStore addressBook;
    // Declared after the store, so the store exists before the app starts and is destroyed after
    // it.
    RunningApp app;
};

} // namespace

TEST_P(MoreChoicesTest, ListsTheChoicesOfTheDeviceWithTitlesIconsAndTheVersion) {
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(app.front()->title(), foundation::Strings::localized(QStringLiteral("NavTitleMoreChoices")));
    struct Row {
        int choice;
        const char* title;
    };
    // Rows in display order, not by choice value: 4 sits between 1 and 2.
    QList<Row> expected{{0, "Telefonselgervarsel"},
                        {1, "Endre din oppføring"},
                        {4, "Kundeservice"},
                        {2, "Om tjenesten"},
                        {3, "Om 5775"},
                        {5, "Del appen"}};
    // Only phones add the update row, giving seven rows against six on tablets.
    if (isPhone())
        expected.append({6, "Oppdater kontakter"});
    ASSERT_EQ(list()->entryViewCount(), expected.size());
    // Each row's top must be at or below the previous row's bottom, so rows keep their order and
    // never overlap.
    double previousBottom = 0;
    for (int index = 0; index < expected.size(); ++index) {
        auto* cell = qobject_cast<ChoiceCell*>(list()->entryViewAtIndex(index));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->choice(), expected[index].choice) << index;
        EXPECT_EQ(cell->titleLabel()->text(), QString::fromUtf8(expected[index].title)) << index;
        ASSERT_NE(cell->iconView(), nullptr) << index;
        EXPECT_FALSE(cell->iconView()->image().isNull()) << index;
        EXPECT_TRUE(cell->disclosureButton()->isHidden()) << index;
        // The title beside the icon, inside the right margin.
        EXPECT_EQ(cell->titleLabel()->frame().left(), cell->iconView()->frame().right() + 15) << index;
        // The title ends 12 points before the cell's right edge.
        EXPECT_EQ(cell->titleLabel()->frame().right(), cell->frame().width() - 12) << index;
        EXPECT_GE(cell->frame().top(), previousBottom) << index;
        previousBottom = cell->frame().bottom();
    }
    // Every row shows in the box without scrolling.
    EXPECT_LE(previousBottom, list()->frame().height());

    ui::Label* version = versionLabel();
    // The version number followed by a fixed build suffix.
    EXPECT_EQ(version->text(),
              QStringLiteral("Versjon: ") + Constants::versionNumber() + QStringLiteral("-114"));
    EXPECT_EQ(version->textAlignment(), Qt::AlignCenter);
    EXPECT_GT(version->frame().top(), list()->frame().bottom());
    EXPECT_FALSE(version->isHidden());
}

TEST_P(MoreChoicesTest, TheServicePagesLogTheirEventThenOpenInTheBrowser) {
    struct Case {
        int choice;
        const char* event;
        const char* page;
    };
    const Case cases[] = {
        {ChoiceHelper::ChangeYourInfo, "more-changeinfo", "endre/?utm_source=app_ios&utm_medium=link"},
        {ChoiceHelper::Help, "more-help", "kundeservice/"},
        {ChoiceHelper::AboutService, "more-aboutservice", "nettsted/om/bruk/"},
        {ChoiceHelper::About5775, "more-about5775", "nettsted/om/"},
    };
    // Reads the same recorder the app logs to.
    EventCheckingOpener opener(app.events);
    // Installs the checking opener as the application's URL opener for this scope.
    const HookScope<&ui::Application::setUrlOpener> openerScope(&opener);
    ui::ViewController* screen = app.front();
    for (const Case& c : cases) {
        // Both lists are cleared per case, so each check sees only this tap's events and opening.
        opener.opened.clear();
        app.events.events.clear();
        app.tap(row(c.choice));
        ASSERT_EQ(opener.opened.size(), 1) << c.event;
        EXPECT_EQ(opener.opened[0].url, kPageBase + QLatin1String(c.page)) << c.event;
        // Exactly the case's event, already logged when the page opened.
        EXPECT_EQ(opener.opened[0].eventsBefore, QStringList{QString::fromLatin1(c.event)});
        // The page opens outside the app, so the more-choices screen stays in front.
        EXPECT_EQ(app.front(), screen) << c.event;
    }
}

TEST_P(MoreChoicesTest, TheContactAndShareChoicesOpenTheirScreens) {
    struct Case {
        int choice;
        const char* event;
        const char* screenClass;
    };
    const Case cases[] = {
        {ChoiceHelper::MarketingContact, "more-marketing", "MarketingContactController"},
        {ChoiceHelper::Share, "more-share", "SharePhoneController"},
    };
    ui::ViewController* moreChoices = app.front();
    for (const Case& c : cases) {
        app.events.events.clear();
        app.tap(row(c.choice));
        // Each tap logs exactly its own event.
        EXPECT_EQ(app.events.events, QStringList{QString::fromLatin1(c.event)});
        ui::ViewController* opened = openedScreen();
        ASSERT_NE(opened, nullptr) << c.event;
        EXPECT_TRUE(opened->inherits(c.screenClass)) << c.event;
        if (!isPhone()) {
            // In the pane, at its left edge, while the more-choices screen stays in front.
            EXPECT_EQ(app.front(), moreChoices);
            EXPECT_EQ(opened->view()->frame().left(), 0);
            EXPECT_EQ(opened->view()->superview(),
                      app.frontAs<MoreChoicesTabletController>()->tabletView()->leftView());
        }
        // Back goes to whatever controller is in front; after the transitions settle, the
        // more-choices screen must be in front again.
        qobject_cast<BaseController*>(app.front())->onBackButton();
        app.settle();
        EXPECT_EQ(app.front(), moreChoices) << c.event;
    }
    // Neither choice opens a page, checked on the app's own opener since no hook is installed
    // here.
    EXPECT_TRUE(app.opener.opened().isEmpty());
}

TEST_P(MoreChoicesTest, TheBackButtonLeavesForTheMainMenu) {
    qobject_cast<BaseController*>(app.front())->onBackButton();
    app.settle();
    // Back from the more-choices screen returns to the main menu.
    EXPECT_NE(app.frontAs<BaseMainMenuController>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Idioms, MoreChoicesTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);

// On a phone the update row logs its event and opens the contact update.
TEST(MoreChoicesPhoneTest, TheUpdateRowLogsItsEventAndOpensTheContactUpdate) {
    RunningApp app;
    app.tap(qobject_cast<BaseMainMenuController*>(app.front())->settingsIcon());
    // The app is built without an idiom, and this assertion requires that to give the phone
    // screen.
    auto* screen = app.frontAs<MoreChoicesPhoneController>();
    ASSERT_NE(screen, nullptr);
    app.events.events.clear();
    // Index 6 is the seventh row, the update row that only phones list.
    app.tap(screen->moreChoicesView()->entryViewAtIndex(6));
    EXPECT_EQ(app.events.events, QStringList{QStringLiteral("more-updatecontact")});
    EXPECT_TRUE(app.opener.opened().isEmpty());
    EXPECT_NE(app.frontAs<UpdateContactsController>(), nullptr);
}

TEST(MoreChoicesTabletTest, TheMapShowsThePublishersOffice) {
    RunningApp app(ui::Idiom::Pad);
    app.tap(qobject_cast<BaseMainMenuController*>(app.front())->settingsIcon());
    auto* screen = app.frontAs<MoreChoicesTabletController>();
    ASSERT_NE(screen, nullptr);
    QList<MapEntry> pins;
    // Keeps only map-entry pins, skipping any other kind of annotation.
    for (const mapkit::AnnotationPtr& annotation : screen->tabletView()->mapManager()->map()->annotations()) {
        if (auto pin = std::dynamic_pointer_cast<MapEntryAnnotation>(annotation))
            pins.append(pin->entry());
    }
    ASSERT_EQ(pins.size(), 1);
    // The office pin is tied to no entry, yet it has a title, a subtitle and a valid coordinate.
    EXPECT_FALSE(pins[0].entry());
    EXPECT_FALSE(pins[0].title().isEmpty());
    EXPECT_FALSE(pins[0].subtitle().isEmpty());
    EXPECT_TRUE(pins[0].coordinate().isValid());
}

TEST(ChoiceHelperTest, ValuesOutsideTheChoicesHaveNoTitleEventOrPage) {
    // -1 and 7 lie just outside the choice values 0 through 6 used above.
    for (const int value : {-1, 7}) {
        EXPECT_TRUE(ChoiceHelper::titleForValue(value).isEmpty());
        EXPECT_TRUE(ChoiceHelper::eventTypeForValue(value).isEmpty());
        EXPECT_FALSE(ChoiceHelper::openPageForValue(value));
    }
}
