// Writes a PNG of every screen of the app, on a phone and on a tablet, into the folder given as
// the only argument: the app started as main() starts it, offscreen, against the stand-in service
// in this process, with a fixed position in Oslo and a throw-away address book of a few contacts
// the directory knows. Each screen is reached by taps and keys; a screen that asks for the
// position gets the fixed one, and its picture is taken once nothing on it is loading: no spinner
// turns and every map has its tiles. The map services are the ones the bundle names
// (scripts/screens starts the stand-in service there).

#include <algorithm>
#include <cstdio>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QStandardPaths>

#include "app/RunningApp.h"
#include "app/category/CategorySearchTabletLogic.h"
#include "app/category/SearchCategoryController.h"
#include "app/category/SearchCategorySelectionController.h"
#include "app/category/SearchCategoryView.h"
#include "app/errors/ErrorHandler.h"
#include "app/history/SearchHistoryPhoneController.h"
#include "app/history/SearchHistoryView.h"
#include "app/menu/BaseMainMenuController.h"
#include "app/menu/MainMenuGridView.h"
#include "app/more/ChoiceHelper.h"
#include "app/more/MoreChoicesPhoneController.h"
#include "app/more/MoreChoicesTabletController.h"
#include "app/more/MoreChoicesView.h"
#include "app/results/CompanyEntryCell.h"
#include "app/results/EntryDataSource.h"
#include "app/results/EntryDataSourcePageLoader.h"
#include "app/results/PersonEntryCell.h"
#include "app/search/BaseSearchController.h"
#include "app/search/ResultTypeSelectionView.h"
#include "app/search/SearchTabletController.h"
#include "client/history/SearchHistoryFacade.h"
#include "client/request/ErrorFactory.h"
#include "details/DetailsPageRows.h"
#include "details/contacts/ContactFixtures.h"
#include "details/contacts/SaveContactController.h"
#include "details/contacts/UpdateContactsController.h"
#include "details/contacts/UpdateContactsDataSource.h"
#include "details/contacts/UpdateContactsTabletController.h"
#include "details/views/PersonDetailsPhoneController.h"
#include "lib/QVSuggestionsView.h"
#include "maps/DirectionsController.h"
#include "maps/DirectionsPhoneController.h"
#include "maps/StartDirectionsPhoneViewController.h"
#include "maps/StartDirectionsTabletViewController.h"
#include "maps/StartDirectionsView.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/foundation/HttpTransfer.h"
#include "platform/foundation/NetworkAccess.h"
#include "platform/foundation/Strings.h"
#include "platform/mapkit/TileLoader.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/SegmentedControl.h"
#include "support/EventLoop.h"

using foundation::Strings;

namespace {

// Contacts named or numbered as people and companies of the directory: some complete, some
// without a name, some without a number.
void storeContactsTheDirectoryKnows() {
    storeContact({.firstName = "Astrid", .lastName = "Hansen", .mobileNumbers = {"42945347"}});
    storeContact({.firstName = "Emil",
                  .lastName = "Hansen",
                  .mobileNumbers = {"43856622"},
                  .street = "Sollyveien 29",
                  .city = "Lørenskog"});
    storeContact({.firstName = "Solveig", .lastName = "Hansen", .mobileNumbers = {"46119934"}});
    storeContact({.firstName = "Per", .lastName = "Hansen"});
    storeContact({.organization = "Advokat Hansen"});
    storeContact({.mobileNumbers = {"47139549"}});
    storeContact({.homeNumbers = {"23723989"}});
}

// One app of an idiom and the folder its pictures go to.
class Gallery {
public:
    Gallery(ui::Idiom idiom, const QDir& folder)
        : m_prefix(idiom == ui::Idiom::Pad ? QStringLiteral("tablet-") : QStringLiteral("phone-"))
        , m_folder(folder)
        , m_app(idiom, false) {
        ui::Application::shared().setPasteboardString(QStringLiteral("22 33 44 55"));
        storeContactsTheDirectoryKnows();
        SearchHistoryFacade::sharedHistory().add(QStringLiteral("pizza"));
        SearchHistoryFacade::sharedHistory().add(QStringLiteral("hansen"));
        m_app.launch();
        answerAd();
    }

    void shootAll() {
        shoot(QStringLiteral("main-menu"));
        searchLists();
        nearby();
        history();
        moreChoices();
        addressBookQuestion();
        contactUpdates();
        mapAndRoute();
        errorAlert();
    }

private:
    BaseMainMenuController* menu() const { return m_app.menu(); }
    void shoot(const QString& name) {
        m_app.settle();
        waitForLoads();
        waitForMapTiles();
        const QString path = m_folder.filePath(m_prefix + name + QStringLiteral(".png"));
        if (!m_app.window()->grab().save(path))
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        else
            std::printf("%s\n", qPrintable(path));
    }
    // Until no spinner on screen turns: what the screen was loading, images too, has come.
    void waitForLoads() {
        m_app.waitFor([this] {
            const QList<ui::ActivityIndicator*> spinners =
                m_app.window()->findChildren<ui::ActivityIndicator*>();
            return std::none_of(spinners.cbegin(), spinners.cend(), [](const ui::ActivityIndicator* spinner) {
                return spinner->isAnimating() && spinner->isVisible();
            });
        });
        m_app.settle();
    }
    // Drawing a map asks for the tiles it lacks: draws until a drawing asks for none, with every tile
    // that came or was stored decoded.
    void waitForMapTiles() {
        do {
            m_app.window()->grab();
            finishPictureDecodes();
        } while (fetchingTiles() && m_app.waitFor([this] { return !fetchingTiles(); }));
    }
    bool fetchingTiles() const {
        for (const mapkit::TileLoader* tiles : m_app.window()->findChildren<mapkit::TileLoader*>()) {
            for (const foundation::HttpTransfer* fetch : tiles->findChildren<foundation::HttpTransfer*>()) {
                if (!fetch->isFinished())
                    return true;
            }
        }
        return false;
    }
    // A banner for every ad space that asks.
    void answerAd() {
        kits::Ad ad;
        ad.image = QImage(320, 50, QImage::Format_ARGB32_Premultiplied);
        ad.image.fill(QColor(0xf0, 0xa0, 0x30));
        QPainter painter(&ad.image);
        painter.drawText(ad.image.rect(), Qt::AlignCenter, QStringLiteral("Annonse"));
        painter.end();
        ad.info = {{QStringLiteral("adLayout"),
                    QVariantMap{{QStringLiteral("width"), 320}, {QStringLiteral("height"), 50}}}};
        while (m_app.ads.answer(kits::AdReply::loaded(ad)))
            m_app.settle();
    }
    template <typename Cell> void tapFirstRow(BaseCellScrollView* list) {
        for (ui::View* row : list->scrollContentView()->subviews()) {
            if (qobject_cast<Cell*>(row)) {
                m_app.tap(row);
                waitForDetails();
                return;
            }
        }
    }
    // Until the "retrieving details" spinner has gone and the details show.
    void waitForDetails() {
        m_app.waitFor([] {
            return ui::DialogView::shownDialogs().isEmpty() &&
                   !ui::Application::shared().isNetworkActivityIndicatorVisible();
        });
        m_app.settle();
    }
    void tapSegment(ui::SegmentedControl* control, int segment) {
        const QPointF centre = control->segmentRects().value(segment).center();
        ui::TouchRouter::shared().tap(m_app.window(), control->convertPoint(centre, nullptr));
        m_app.settle();
    }
    // The Cancel button of the contact editor shown in a navigation bar of its own.
    void cancelEditor(ui::ViewController* shown) {
        auto* editor = qobject_cast<ui::NavigationController*>(shown);
        if (editor && !editor->navigationBar()->leftViews().isEmpty())
            m_app.tap(editor->navigationBar()->leftViews().first());
    }

    void searchLists() {
        m_app.searchFromMenu(QStringLiteral("hansen"));
        auto* search = qobject_cast<BaseSearchController*>(m_app.front());
        if (!search || !m_app.waitFor([search] { return search->currentResultList() != nullptr; }))
            return;
        answerAd();
        BaseCellScrollView* suggested = search->currentResultList();
        auto* pages = static_cast<EntryDataSource*>(suggested->dataSource())->pageLoader();
        if (m_app.pull(suggested, true, [pages] { return pages->results().size() == 2; }))
            shoot(QStringLiteral("results-page-2"));
        const QList<std::pair<int, QString>> lists{
            {ResultTypeSelectionView::kPersons, QStringLiteral("persons")},
            {ResultTypeSelectionView::kPlaces, QStringLiteral("places")},
            {ResultTypeSelectionView::kNearby, QStringLiteral("nearby")},
            {ResultTypeSelectionView::kCompanies, QStringLiteral("companies")}};
        for (const auto& [type, name] : lists) {
            search->resultTypeView()->setSelectedType(type);
            shoot(QStringLiteral("results-") + name);
        }
        tapFirstRow<CompanyEntryCell>(search->currentResultList());
        shoot(QStringLiteral("company-details"));
        if (m_app.front() != search)
            m_app.delegate.navCon()->popViewController(false);
        search->resultTypeView()->setSelectedType(ResultTypeSelectionView::kPersons);
        m_app.settle();
        tapFirstRow<PersonEntryCell>(search->currentResultList());
        shoot(QStringLiteral("person-details"));
        saveContact(personDetailsPage(search));
        m_app.backToMenu();
    }

    // The person's page: a screen of its own on a phone, the search screen's panel on a tablet.
    DetailsScrollView* personDetailsPage(BaseSearchController* search) const {
        if (auto* phone = m_app.frontAs<PersonDetailsPhoneController>())
            return phone->detailsScrollView();
        if (auto* tablet = qobject_cast<SearchTabletController*>(search))
            return tablet->personDetailsView();
        return nullptr;
    }
    // The page's save-to-contacts row, then the contacts like the entry, all contacts and a new
    // contact made of the entry.
    void saveContact(DetailsScrollView* page) {
        ActionDetailCell* save =
            page ? actionRowTitled(page, Strings::localized("SaveContactTitle")) : nullptr;
        if (!save)
            return;
        ui::ScrollView* scroll = page->scrollView();
        if (!scroll->bounds().contains(save->convertRect(save->bounds(), scroll)))
            scrollIntoSight(page, save);
        m_app.tap(save);
        auto* screen = m_app.frontAs<SaveContactController>();
        if (!screen)
            return;
        shoot(QStringLiteral("save-contact"));
        tapSegment(screen->segmentedControl(), SaveContactController::kAllContactsSegment);
        shoot(QStringLiteral("save-contact-all"));
        m_app.tap(screen->saveButton());
        shoot(QStringLiteral("save-contact-editor"));
        cancelEditor(screen->presentedViewController());
    }

    void nearby() {
        m_app.tap(menu()->gridView()->subviews().value(2));
        shoot(QStringLiteral("nearby-categories"));
        if (openFirstCategory())
            shoot(QStringLiteral("nearby-hits"));
        m_app.backToMenu();
    }
    // The first category's hits: a screen of their own on a phone, the search screen's second
    // pane on a tablet.
    SearchCategoryController* openFirstCategory() {
        if (auto* phone = m_app.frontAs<SearchCategorySelectionController>()) {
            m_app.tap(phone->categoryView()->entryViewAtIndex(0));
            return m_app.frontAs<SearchCategoryController>();
        }
        auto* tablet = m_app.frontAs<SearchTabletController>();
        auto* categories = tablet ? qobject_cast<CategorySearchTabletLogic*>(tablet->logic()) : nullptr;
        if (!categories)
            return nullptr;
        m_app.tap(categories->firstController()->categoryView()->entryViewAtIndex(0));
        return categories->secondController();
    }

    MoreChoicesView* openMoreChoices() {
        m_app.tap(menu()->settingsIcon());
        if (auto* phone = m_app.frontAs<MoreChoicesPhoneController>())
            return phone->moreChoicesView();
        if (auto* tablet = m_app.frontAs<MoreChoicesTabletController>())
            return tablet->moreChoicesView();
        return nullptr;
    }
    void moreChoices() {
        if (MoreChoicesView* choices = openMoreChoices()) {
            shoot(QStringLiteral("more-choices"));
            m_app.tap(choices->entryViewAtIndex(ChoiceHelper::Share));
            shoot(QStringLiteral("sharing"));
        }
        m_app.backToMenu();
    }

    // On a fresh installation the first screen that needs the contacts asks for them.
    void addressBookQuestion() {
        const addressbook::TemporaryStore unasked(addressbook::TemporaryStore::Access::NotDetermined);
        if (MoreChoicesView* choices = openMoreChoices()) {
            m_app.tap(choices->entryViewAtIndex(ChoiceHelper::MarketingContact));
            shoot(QStringLiteral("address-book-question"));
        }
        m_app.backToMenu();
    }

    // The tablet's menu offers the contact update; the phone's more-choices menu does. Its screen
    // once the address book's contacts are listed.
    UpdateContactsController* openContactUpdates() {
        if (MainMenuGridCell* cell = m_app.gridCellTitled(Strings::localized("MainMenuButtonUpdateContacts")))
            m_app.tap(cell);
        else if (MoreChoicesView* choices = openMoreChoices())
            m_app.tap(choices->entryViewAtIndex(ChoiceHelper::UpdateContacts));
        UpdateContactsController* contacts = m_app.frontAs<UpdateContactsController>();
        if (auto* tablet = m_app.frontAs<UpdateContactsTabletController>())
            contacts = tablet->contactsController();
        if (!contacts || !m_app.waitFor([contacts] { return contacts->searchField()->isEnabled(); }))
            return nullptr;
        m_app.settle();
        return contacts;
    }
    void contactUpdates() {
        if (UpdateContactsController* contacts = openContactUpdates()) {
            shoot(QStringLiteral("contact-updates"));
            contactUpdateLists(contacts);
            contactUpdateSearch(contacts);
        }
        m_app.backToMenu();
    }
    // The contacts without a name and those without a number, then all of them again.
    void contactUpdateLists(UpdateContactsController* contacts) {
        showContactList(contacts, UpdateContactsController::kUnnamedContactsScope);
        shoot(QStringLiteral("contact-updates-unnamed"));
        showContactList(contacts, UpdateContactsController::kUnnumberedContactsScope);
        shoot(QStringLiteral("contact-updates-unnumbered"));
        showContactList(contacts, UpdateContactsController::kAllContactsScope);
    }
    // The scope's button, then the list's sections, which a worker thread lays out, in the table.
    void showContactList(UpdateContactsController* contacts, int scope) {
        tapSegment(contacts->searchField()->scopeBar(), scope);
        const UpdateContactsDataSource* list = contacts->dataSourceForScope(scope);
        ui::TableView* table = contacts->table();
        m_app.waitFor([list, table] {
            const QList<TableViewSection>& sections = list->tableSections();
            if (table->numberOfSections() != sections.size())
                return false;
            for (int section = 0; section < table->numberOfSections(); ++section) {
                if (table->numberOfRowsInSection(section) != sections.at(section).count())
                    return false;
            }
            return true;
        });
        m_app.settle();
    }
    // The first contact's search texts, the search for its number and the directory's entry
    // merged into it in the contact editor.
    void contactUpdateSearch(UpdateContactsController* contacts) {
        m_app.tap(contacts->table()->cellForRowAtIndexPath(ui::IndexPath{0, 0}));
        const QList<ui::DialogView*> sheets = ui::DialogView::shownDialogs();
        if (sheets.size() != 1)
            return;
        shoot(QStringLiteral("contact-update-choices"));
        m_app.tap(sheets.first()->buttonAtIndex(1));
        SearchPhoneController* search = contacts->searchController();
        if (!search || !m_app.waitFor([search] { return search->currentResultList() != nullptr; }))
            return;
        shoot(QStringLiteral("contact-update-search"));
        tapFirstRow<PersonEntryCell>(search->currentResultList());
        shoot(QStringLiteral("contact-update-editor"));
        cancelEditor(contactEditor(contacts));
    }
    // The editor comes over the whole stack on a phone, in a popover on a tablet.
    ui::ViewController* contactEditor(UpdateContactsController* contacts) const {
        if (auto* tablet = m_app.frontAs<UpdateContactsTabletController>())
            return tablet->popover() ? tablet->popover()->contentViewController() : nullptr;
        return contacts->navigationController()->presentedViewController();
    }

    void history() {
        m_app.tap(menu()->searchHistoryIcon());
        shoot(QStringLiteral("history"));
        m_app.backToMenu();
    }

    void mapAndRoute() {
        m_app.tap(menu()->gridView()->subviews().value(0));
        m_app.deliverPosition();
        shoot(QStringLiteral("map"));
        m_app.backToMenu();
        menu()->pushDirectionsController();
        m_app.settle();
        if (auto* phoneForm = m_app.frontAs<StartDirectionsPhoneViewController>())
            routeWithSuggestions(phoneForm->startDirectionsView());
        else if (auto* tabletForm = m_app.frontAs<StartDirectionsTabletViewController>())
            routeWithSuggestions(tabletForm->startDirectionsView());
        m_app.backToMenu();
    }
    void routeWithSuggestions(StartDirectionsView* form) {
        m_app.tap(form->toField());
        m_app.type(form->toField(), QStringLiteral("Hansenl"));
        const bool suggested = m_app.waitFor([form] { return !form->toSuggestions()->items().isEmpty(); });
        shoot(QStringLiteral("route-form"));
        if (!suggested)
            return;
        form->toSuggestions()->tableViewDidSelectRowAtIndexPath(form->toSuggestions()->table(),
                                                                ui::IndexPath{0, 0});
        form->startTouched();
        m_app.settle();
        auto* route = m_app.frontAs<DirectionsController>();
        if (!route)
            return;
        m_app.deliverPosition();
        waitForRoute(route);
        if (auto* phone = qobject_cast<DirectionsPhoneController*>(route)) {
            shoot(QStringLiteral("route-list"));
            tapSegment(phone->segmentControl(), 1);
            shoot(QStringLiteral("route-map"));
        } else {
            shoot(QStringLiteral("route"));
        }
    }
    // Until the route and the names of its two ends have come. The app's clock stands still
    // meanwhile, so the screen's wait for a route does not run out.
    static void waitForRoute(DirectionsController* route) {
        const DirectionsRoutePlanner* planner = route->manager()->routePlanner();
        processEventsUntil([route, planner] {
            return !route->progressAlert() && planner->notPlanning() && planner->start() && planner->end() &&
                   !planner->start()->title().isEmpty() && !planner->end()->title().isEmpty();
        });
    }

    void errorAlert() {
        ErrorHandler::handleError(ErrorFactory::connectionError());
        shoot(QStringLiteral("error-alert"));
    }

    const QString m_prefix;
    const QDir m_folder;
    // The person has let the app use the address book.
    const addressbook::TemporaryStore m_addressBook;
    RunningApp m_app;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    if (QApplication::arguments().size() != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QApplication::arguments().at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "could not make %s\n", qPrintable(folder.path()));
        return 1;
    }
    const foundation::NetworkAccess networkAccess;
    for (const ui::Idiom idiom : {ui::Idiom::Phone, ui::Idiom::Pad})
        Gallery(idiom, folder).shootAll();
    return 0;
}
