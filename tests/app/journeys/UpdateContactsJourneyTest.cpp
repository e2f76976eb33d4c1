#include <gtest/gtest.h>

#include "../../details/contacts/ContactFixtures.h"
#include "../RunningApp.h"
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
#include "platform/ui/NavigationBar.h"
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

    // From the main menu through the contact update, a search for the contact's company and a tap
    // on the company, to the contact editor in its popover with the merged contact.
    void openEditorOfTheMergedContact(UpdateContactsTabletController*& host,
                                      ui::NavigationController*& editorNavigation) {
        MainMenuGridCell* update = app.gridCellTitled(
            foundation::Strings::localized(QStringLiteral("MainMenuButtonUpdateContacts")));
        ASSERT_NE(update, nullptr);
        app.tap(update);
        EXPECT_EQ(app.eventsOfType(QStringLiteral("main-update")).size(), 1);
        host = app.frontAs<UpdateContactsTabletController>();
        ASSERT_NE(host, nullptr);
        UpdateContactsController* contacts = host->contactsController();
        ASSERT_NE(contacts, nullptr);
        ASSERT_TRUE(app.waitFor([contacts] { return contacts->searchField()->isEnabled(); }));
        app.settle();

        ui::TableViewCell* row = contacts->table()->cellForRowAtIndexPath(ui::IndexPath{0, 0});
        ASSERT_NE(row, nullptr);
        app.tap(row);
        const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
        ASSERT_EQ(shown.size(), 1);
        ASSERT_EQ(shown.first()->buttonTitleAtIndex(0), "Advokat Hansen");
        app.tap(shown.first()->buttonAtIndex(0));

        SearchPhoneController* search = contacts->searchController();
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(host->tabletView()->numberOfControllers(), 2);
        ASSERT_TRUE(app.waitFor([search] { return RunningApp::showsResults(search); }));
        app.settle();
        app.selectList(search, ResultTypeSelectionView::kCompanies);
        CompanyEntryCell* company = companyRow(search->resultScrollView(), kAdvokatHansenId);
        ASSERT_NE(company, nullptr);
        app.tap(company);

        ASSERT_TRUE(app.waitFor([host] { return host->popover() && host->popover()->isPopoverVisible(); }));
        app.settle();
        editorNavigation = qobject_cast<ui::NavigationController*>(host->popover()->contentViewController());
        ASSERT_NE(editorNavigation, nullptr);
        auto* editor =
            qobject_cast<addressbook::NewPersonViewController*>(editorNavigation->topViewController());
        ASSERT_NE(editor, nullptr);
        const QVAddressBookContact merged(editor->displayedPerson());
        EXPECT_EQ(merged.organization(), "Advokat Hansen");
        EXPECT_EQ(merged.emails(), QStringList{"post@advokat-hansen.example"});
        EXPECT_EQ(merged.homepage(), "https://advokat-hansen.example");
        EXPECT_EQ(merged.address().street(), "Hansenløkka 99");
    }

    addressbook::TemporaryStore store;
    RunningApp app{ui::Idiom::Pad};
};

TEST_F(TabletUpdateContactsJourneyTest, FromTheMainMenuThroughASearchToTheEditorWithTheMergedContact) {
    UpdateContactsTabletController* host = nullptr;
    ui::NavigationController* editorNavigation = nullptr;
    ASSERT_NO_FATAL_FAILURE(openEditorOfTheMergedContact(host, editorNavigation));
    UpdateContactsController* contacts = host->contactsController();

    const QList<ui::View*> doneButtons = editorNavigation->navigationBar()->rightViews();
    ASSERT_FALSE(doneButtons.isEmpty());
    app.tap(doneButtons.first());
    EXPECT_FALSE(host->popover()->isPopoverVisible());
    EXPECT_EQ(host->tabletView()->numberOfControllers(), 1);
    const QVAddressBookContact saved = QVAddressBookHelper().contacts().first();
    EXPECT_EQ(saved.emails(), QStringList{"post@advokat-hansen.example"});
    ASSERT_TRUE(app.waitFor([contacts] {
        auto* list = dynamic_cast<UpdateContactsDataSource*>(contacts->table()->dataSource());
        return rowsOf(list->tableSections()) == QStringList{"Advokat Hansen 99887766,+4723723989"};
    }));
}

// Escape leaves the editor's popover as its "Avbryt" does: the merge is thrown away and the search
// stays in the pane.
TEST_F(TabletUpdateContactsJourneyTest, EscapeInTheEditorThrowsTheMergeAway) {
    UpdateContactsTabletController* host = nullptr;
    ui::NavigationController* editorNavigation = nullptr;
    ASSERT_NO_FATAL_FAILURE(openEditorOfTheMergedContact(host, editorNavigation));

    app.press(Qt::Key_Escape);
    EXPECT_FALSE(host->popover()->isPopoverVisible());
    EXPECT_EQ(app.front(), host);
    EXPECT_EQ(host->tabletView()->numberOfControllers(), 2);
    EXPECT_TRUE(QVAddressBookHelper().contacts().first().emails().isEmpty());
}

} // namespace
