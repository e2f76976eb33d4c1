#include <gtest/gtest.h>

#include "../../details/contacts/ContactFixtures.h"
#include "../RunningApp.h"
#include "ContactEditorKeys.h"
#include "ContactEditorRows.h"
#include "ContactScreens.h"
#include "app/results/CompanyEntryCell.h"
#include "app/search/ResultTypeSelectionView.h"
#include "app/search/SearchPhoneController.h"
#include "app/tablet/TabletView.h"
#include "client/model/CompanyEntry.h"
#include "details/contacts/UpdateContactsController.h"
#include "details/contacts/UpdateContactsDataSource.h"
#include "details/contacts/UpdateContactsTabletController.h"
#include "platform/addressbook/NewPersonViewController.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Label.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableViewCell.h"

namespace {

const QString kAdvokatHansenId = QStringLiteral("5200008");

// A person on a tablet completes an address-book contact from the directory, by taps only, or
// leaves the editor with Escape.
class TabletUpdateContactsJourneyTest : public testing::Test {
protected:
    TabletUpdateContactsJourneyTest() {
        storeContact({.organization = "Advokat Hansen", .mobileNumbers = {"99887766"}});
    }
    CompanyEntryCell* companyRow(BaseCellScrollView* list, const QString& entryId) const {
        for (ui::View* view : list->scrollContentView()->subviews()) {
            auto* cell = qobject_cast<CompanyEntryCell*>(view);
            if (cell && cell->companyEntry()->entryId() == entryId)
                return cell;
        }
        return nullptr;
    }

    // The contact-update screen that the main menu's button opens, its contacts listed.
    UpdateContactsTabletController* openTheUpdate() {
        UpdateContactsController* contacts = screens.openContactUpdates();
        if (!contacts || !app.waitFor([contacts] { return contacts->searchField()->isEnabled(); }))
            return nullptr;
        app.settle();
        return app.frontAs<UpdateContactsTabletController>();
    }
    // Searches the first contact's organisation, picked on the sheet of its texts.
    SearchPhoneController* searchTheFirstContactsOrganisation(UpdateContactsController* contacts) {
        ui::TableViewCell* row = contacts->table()->cellForRowAtIndexPath(ui::IndexPath{0, 0});
        if (!row)
            return nullptr;
        app.tap(row);
        const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
        if (shown.size() != 1)
            return nullptr;
        EXPECT_EQ(shown.first()->buttonTitleAtIndex(0), "Advokat Hansen");
        app.tap(shown.first()->buttonAtIndex(0));
        return contacts->searchController();
    }
    // Opens Advokat Hansen among the search's companies; the editor of the merged contact in the
    // popover then.
    addressbook::NewPersonViewController* openAdvokatHansen(UpdateContactsTabletController* host,
                                                            SearchPhoneController* search) {
        if (!app.waitFor([search] { return RunningApp::showsResults(search); }))
            return nullptr;
        app.settle();
        app.selectList(search, ResultTypeSelectionView::kCompanies);
        CompanyEntryCell* company = companyRow(search->resultScrollView(), kAdvokatHansenId);
        if (!company)
            return nullptr;
        app.tap(company);
        if (!app.waitFor([host] { return host->popover() && host->popover()->isPopoverVisible(); }))
            return nullptr;
        app.settle();
        auto* editorNavigation =
            qobject_cast<ui::NavigationController*>(host->popover()->contentViewController());
        return editorNavigation ? editorOf(editorNavigation) : nullptr;
    }
    // The contact-update screen with the editor of the merged contact in its popover, from the main
    // menu through the first contact's search.
    UpdateContactsTabletController* openTheUpdateWithTheEditor() {
        UpdateContactsTabletController* host = openTheUpdate();
        SearchPhoneController* search =
            host ? searchTheFirstContactsOrganisation(host->contactsController()) : nullptr;
        return search && openAdvokatHansen(host, search) ? host : nullptr;
    }
    // The editor in the popover, from the main menu through the first contact's search.
    addressbook::NewPersonViewController* openTheEditorOfTheFirstContact() {
        UpdateContactsTabletController* host = openTheUpdate();
        SearchPhoneController* search =
            host ? searchTheFirstContactsOrganisation(host->contactsController()) : nullptr;
        return search ? openAdvokatHansen(host, search) : nullptr;
    }

    addressbook::TemporaryStore store;
    RunningApp app{ui::Idiom::Pad};
    ContactScreens screens{app};
};

TEST_F(TabletUpdateContactsJourneyTest, FromTheMainMenuThroughASearchToTheEditorWithTheMergedContact) {
    UpdateContactsTabletController* host = openTheUpdate();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(app.eventsOfType(QStringLiteral("main-update")).size(), 1);
    UpdateContactsController* contacts = host->contactsController();
    SearchPhoneController* search = searchTheFirstContactsOrganisation(contacts);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(host->tabletView()->numberOfControllers(), 2);
    addressbook::NewPersonViewController* editor = openAdvokatHansen(host, search);
    ASSERT_NE(editor, nullptr);
    const QVAddressBookContact merged(editor->displayedPerson());
    EXPECT_EQ(merged.organization(), "Advokat Hansen");
    EXPECT_EQ(merged.emails(), QStringList{"post@advokat-hansen.example"});
    EXPECT_EQ(merged.homepage(), "https://advokat-hansen.example");
    EXPECT_EQ(merged.address().street(), "Hansenløkka 99");

    ASSERT_NO_FATAL_FAILURE(screens.tapDone(editor->navigationController()));
    EXPECT_FALSE(host->popover()->isPopoverVisible());
    EXPECT_EQ(host->tabletView()->numberOfControllers(), 1);
    const QVAddressBookContact saved = QVAddressBookHelper().contacts().first();
    EXPECT_EQ(saved.emails(), QStringList{"post@advokat-hansen.example"});
    ASSERT_TRUE(app.waitFor([contacts] {
        auto* list = dynamic_cast<UpdateContactsDataSource*>(contacts->table()->dataSource());
        return rowsOf(list->tableSections()) == QStringList{"Advokat Hansen 99887766,+4723723989"};
    }));
}

// The popover, narrower than the editor of a phone's screen, shows every caption and value whole,
// the merged e-mail address and the note of several lines too.
TEST_F(TabletUpdateContactsJourneyTest, TheEditorsPopoverShowsEveryCaptionAndValueWhole) {
    addressbook::NewPersonViewController* editor = openTheEditorOfTheFirstContact();
    ASSERT_NE(editor, nullptr);
    ASSERT_GE(QVAddressBookContact(editor->displayedPerson()).note().count(QLatin1Char('\n')), 2);
    expectEveryRowShownWhole(editor);
}

// Tab in the popover goes from its first row down to the note and round, the search field under
// the popover passed over; the note edits its lines there too.
TEST_F(TabletUpdateContactsJourneyTest, TabInTheEditorsPopoverGoesRoundItsRowsAsTheyStand) {
    addressbook::NewPersonViewController* editor = openTheEditorOfTheFirstContact();
    ASSERT_NE(editor, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectTheKeyGoesRoundTheFields(app, editor, Qt::Key_Tab));
    app.press(Qt::Key_Backtab);
    EXPECT_TRUE(editsLineByLine(editor, editingRow(editor)));
}

// Escape leaves the editor's popover as its "Avbryt" does: the merge is thrown away and the search
// stays in the pane.
TEST_F(TabletUpdateContactsJourneyTest, EscapeInTheEditorThrowsTheMergeAway) {
    UpdateContactsTabletController* host = openTheUpdateWithTheEditor();
    ASSERT_NE(host, nullptr);

    app.press(Qt::Key_Escape);
    EXPECT_FALSE(host->popover()->isPopoverVisible());
    EXPECT_EQ(app.front(), host);
    EXPECT_EQ(host->tabletView()->numberOfControllers(), 2);
    EXPECT_TRUE(QVAddressBookHelper().contacts().first().emails().isEmpty());
}

class TabletUpdateContactsSaveKeyTest : public TabletUpdateContactsJourneyTest,
                                        public testing::WithParamInterface<QKeyCombination> {};

// Ctrl+Return and Ctrl+S in the editor's popover save the merge as its "Ferdig" does.
TEST_P(TabletUpdateContactsSaveKeyTest, SavesTheMergeAsFerdigDoes) {
    UpdateContactsTabletController* host = openTheUpdateWithTheEditor();
    ASSERT_NE(host, nullptr);

    app.press(GetParam().key(), GetParam().keyboardModifiers());
    EXPECT_FALSE(host->popover()->isPopoverVisible());
    EXPECT_EQ(host->tabletView()->numberOfControllers(), 1);
    EXPECT_EQ(QVAddressBookHelper().contacts().first().emails(), QStringList{"post@advokat-hansen.example"});
}

INSTANTIATE_TEST_SUITE_P(Keys, TabletUpdateContactsSaveKeyTest,
                         testing::Values(QKeyCombination(Qt::CTRL, Qt::Key_Return),
                                         QKeyCombination(Qt::CTRL, Qt::Key_S)),
                         [](const testing::TestParamInfo<QKeyCombination>& info) {
                             return std::string(info.param.key() == Qt::Key_S ? "CtrlS" : "CtrlReturn");
                         });

} // namespace
