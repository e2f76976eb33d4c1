// Writes a PNG of every screen of the app, on a phone and on a tablet, into the folder given as
// the only argument: the app started as main() starts it, offscreen, against the stand-in service
// in this process, with a fixed position in Oslo. Each screen is reached by taps and keys. The
// map services are the ones the bundle names (scripts/screens starts the stand-in service there).

#include <cstdio>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QStandardPaths>

#include "app/RunningApp.h"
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
#include "client/history/SearchHistoryFacade.h"
#include "lib/QVSuggestionsView.h"
#include "maps/DirectionsPhoneController.h"
#include "maps/StartDirectionsPhoneViewController.h"
#include "maps/StartDirectionsTabletViewController.h"
#include "maps/StartDirectionsView.h"
#include "platform/addressbook/AddressBookStore.h"
#include "platform/foundation/NetworkAccess.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/SegmentedControl.h"

namespace {

// One app of an idiom and the folder its pictures go to.
class Gallery {
public:
    Gallery(ui::Idiom idiom, const QDir& folder)
        : m_prefix(idiom == ui::Idiom::Pad ? QStringLiteral("tablet-") : QStringLiteral("phone-"))
        , m_folder(folder)
        , m_app(idiom, false) {
        ui::Application::shared().setPasteboardString(QStringLiteral("22 33 44 55"));
        // The person lets the app read the address book when it asks.
        addressbook::AddressBookStore::setAccessPrompt(
            [](const addressbook::AddressBookStore::AccessAnswer& answer) { answer(true); });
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
        mapAndRoute();
        errorAlert();
    }

private:
    BaseMainMenuController* menu() const { return m_app.menu(); }
    void shoot(const QString& name) {
        m_app.settle();
        const QString path = m_folder.filePath(m_prefix + name + QStringLiteral(".png"));
        if (!m_app.window()->grab().save(path))
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        else
            std::printf("%s\n", qPrintable(path));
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
                m_app.waitFor([this] { return !ui::Application::shared().isNetworkActivityIndicatorVisible(); });
                return;
            }
        }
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
        const QList<std::pair<int, QString>> lists{{ResultTypeSelectionView::kPersons, QStringLiteral("persons")},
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
        m_app.backToMenu();
    }

    void nearby() {
        m_app.tap(menu()->gridView()->subviews().value(2));
        shoot(QStringLiteral("nearby-categories"));
        if (auto* selection = m_app.frontAs<SearchCategorySelectionController>()) {
            m_app.tap(selection->categoryView()->entryViewAtIndex(0));
            if (auto* hits = m_app.frontAs<SearchCategoryController>()) {
                m_app.waitFor([hits] { return !hits->spinner()->isAnimating(); });
                shoot(QStringLiteral("nearby-hits"));
            }
        }
        m_app.backToMenu();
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
        // The tablet's menu offers the contact update; the phone's more-choices menu does.
        if (m_app.delegate.controllerStack().first()->view()->bounds().width() > 700) {
            menu()->pushUpdateContactsController();
        } else if (MoreChoicesView* choices = openMoreChoices()) {
            m_app.tap(choices->entryViewAtIndex(ChoiceHelper::UpdateContacts));
        }
        shoot(QStringLiteral("contact-updates"));
        m_app.backToMenu();
    }

    void history() {
        m_app.tap(menu()->searchHistoryIcon());
        shoot(QStringLiteral("history"));
        m_app.backToMenu();
    }

    void mapAndRoute() {
        m_app.tap(menu()->gridView()->subviews().value(0));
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
        form->toSuggestions()->tableViewDidSelectRowAtIndexPath(form->toSuggestions()->table(), ui::IndexPath{0, 0});
        form->startTouched();
        m_app.settle();
        if (auto* route = m_app.frontAs<DirectionsPhoneController>()) {
            m_app.waitFor([route] { return !route->progressAlert(); });
            shoot(QStringLiteral("route-list"));
            route->onModeChanged(1);
            shoot(QStringLiteral("route-map"));
        } else {
            m_app.waitFor([] { return !ui::Application::shared().isNetworkActivityIndicatorVisible(); });
            shoot(QStringLiteral("route"));
        }
    }

    void errorAlert() {
        ErrorHandler::handleError(foundation::Error(QStringLiteral("NSURLErrorDomain"), -1009));
        shoot(QStringLiteral("error-alert"));
    }

    const QString m_prefix;
    const QDir m_folder;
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
