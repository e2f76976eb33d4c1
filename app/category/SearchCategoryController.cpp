/*
 * Runs one nearby-category search and shows its hits. loadView builds the map, list and spinner;
 * viewDidLoad creates the search facade, starts the search and sets up the toggle and the map
 * manager. The facade's success call fills the list, tells m_delegate, and then shows
 * m_mapAnnotations on the map. Taps on rows or pins go through m_delegate to
 * retrieveDetailsWithResultId, whose DetailsFacade calls back to show a spinner alert and push the
 * details screen. m_alertView holds at most one spinner, which dismissAlert clears before a new
 * one.
 */
#include "SearchCategoryController.h"

#include "platform/foundation/Strings.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SegmentedControl.h"

#include "app/ads/AdType.h"
#include "app/ads/AdWrapperCell.h"
#include "app/alerts/AlertView.h"
#include "app/category/SearchCategoryHelper.h"
#include "app/errors/ErrorHandler.h"
#include "app/lists/BaseCellScrollView.h"
#include "app/results/EntryDataSource.h"
#include "app/results/ResultCellCommons.h"
#include "app/search/ListMapSwitch.h"
#include "client/location/LocationManager.h"
#include "client/location/NearByUtil.h"
#include "client/logging/SharedClientLogger.h"
#include "client/network/ProdNetworkClient.h"
#include "details/views/CompanyDetailsPhoneController.h"
#include "details/views/PersonDetailsPhoneController.h"
#include "lib/QVString.h"
#include "maps/MapEntryUtils.h"
#include "maps/MapManager.h"
#include "maps/MapUtils.h"

SearchCategoryController::SearchCategoryController(int category, SearchCategoryControllerDelegate* delegate)
    : m_category(category)
    , m_delegate(delegate ? delegate : this)
    , m_detailsFacade(std::make_unique<DetailsFacade>(this, ProdNetworkClient::client())) {}

SearchCategoryController::~SearchCategoryController() = default;

// The interface file: the map with its style bar, the hits list over it, a spinner in the middle.
void SearchCategoryController::loadView() {
    // The base class creates the root view that view() returns.
    BaseController::loadView();
    ui::View* root = view();
    const ListMapSwitch::MapViews mapViews = ListMapSwitch::addMapViews(root);
    m_mapContainerView = mapViews.mapContainer;
    m_mapSegmentControlView = mapViews.styleBar;
    m_segmentControllerr = mapViews.styleControl;
    m_segmentControllerr->addTarget(ui::Control::Event::ValueChanged, this, [this] { onModeChanged(); });
    m_resultList = BaseCellScrollView::loadInstanceFromNib();
    m_resultList->setFrame(root->bounds());
    m_resultList->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    root->addSubview(m_resultList);
    m_spinner = new ui::ActivityIndicator(ui::ActivityIndicator::Style::Gray);
    m_spinner->setHidesWhenStopped(true);
    // Flexible margins on all sides keep the spinner centred as the root view resizes.
    m_spinner->setCenter(root->bounds().center());
    m_spinner->setAutoresizingMask(ui::FlexibleLeftMargin | ui::FlexibleRightMargin | ui::FlexibleTopMargin |
                                   ui::FlexibleBottomMargin);
    root->addSubview(m_spinner);
}

// Searches around the last known position; (0, 0) without one.
void SearchCategoryController::viewDidLoad() {
    BaseController::viewDidLoad();
    m_facade = std::make_unique<CategorySearchFacade>(this, ProdNetworkClient::client());
    const std::optional<QGeoPositionInfo> location =
        LocationManager::sharedLocationManager()->lastKnownLocation();
    const QGeoCoordinate coordinate = location ? location->coordinate() : QGeoCoordinate(0, 0);
    m_facade->performSearchWithCategory(m_category, coordinate.latitude(), coordinate.longitude());
    m_spinner->startAnimating();
    m_resultList->setDelegate(this);
    m_toggleButton = ListMapSwitch::makeToggleButton(this, [this] { toggleButtonTapped(); });
    navigationItem()->setRightBarButtonItem(new ui::BarButtonItem(m_toggleButton));
    // The map manager reports pin taps back to this screen through mapManager().
    m_mapManager = std::make_unique<MapManager>(m_mapContainerView, this);
    MapUtils::adjustMapFrameFor(m_mapContainerView);
}

void SearchCategoryController::viewWillDisappear(bool animated) {
    BaseController::viewWillDisappear(animated);
    if (m_facade)
        m_facade->cancel();
}

void SearchCategoryController::onBackButton() {
    // While the map is shown (list hidden), back first returns to the list; only from the list
    // does it leave.
    if (m_resultList->isHidden())
        toggleButtonTapped();
    else
        BaseController::onBackButton();
}

void SearchCategoryController::onModeChanged() {
    ListMapSwitch::applyMapStyle(*m_mapManager, m_segmentControllerr->selectedSegmentIndex());
}

void SearchCategoryController::toggleButtonTapped() {
    // The title is chosen from the list's state before the switch.
    m_toggleButton->setTitle(ListMapSwitch::toggleTitle(m_resultList->isHidden()));
    m_resultList->setHidden(!m_resultList->isHidden());
}

void SearchCategoryController::searchSuccessWithCategoryResult(const CategoryResult& result) {
    auto dataSource =
        std::make_shared<EntryDataSource>(SearchCategoryHelper::nameForValue(m_category), kListTitle);
    dataSource->showDistanceLabel();
    // The groups are merged into one list sorted by distance; when no list comes back, the data
    // source gets no entries.
    dataSource->appendEntries(NearByUtil::sortByEvaluatedDistanceAsSingleList(result.categoryGroups)
                                  .value_or(QList<std::shared_ptr<Entry>>()));
    // The ad row spans the list's width, starts with zero height and is requested only once.
    dataSource->setAdWrapperCell(std::make_unique<AdWrapperCell>(
        kAdTypeCompanies, QRectF(0, 0, m_resultList->frame().width(), 0), m_resultList));
    dataSource->adWrapperCell()->requestAdOnce();
    m_resultList->setDataSource(std::move(dataSource));
    m_resultList->reloadData();
    m_spinner->stopAnimating();
    // The delegate is told before the map is drawn. On phones, this screen's onSearchResult fills
    // m_mapAnnotations just before the next line uses it; on tablets, the delegate pins the hits
    // on the frame's map.
    if (m_delegate)
        m_delegate->onSearchResult(result);
    m_mapManager->displayEntries(m_mapAnnotations);
}

void SearchCategoryController::onSearchResult(const CategoryResult& result) {
    // An empty result leaves the pins as they were.
    if (result.categoryGroups.isEmpty())
        return;
    // The hits' pins are appended to any already held.
    m_mapAnnotations = MapUtils::addOwnPositionToAnnotations(
        m_mapAnnotations + MapEntryUtils::makeAnnotationForEntryGroups(result.categoryGroups));
}

void SearchCategoryController::searchFailedCatWithError(const foundation::Error& error) {
    // On tablets the hits leave the frame's pane, not the screen under it.
    ErrorHandler::handleError(error, [self = QPointer<SearchCategoryController>(this)] {
        // The QPointer keeps the close action from touching a screen that is already gone.
        if (self)
            self->popController();
    });
    // The spinner stops at once, while the error alert stays until it is closed.
    m_spinner->stopAnimating();
}

// Rows that are not entries (the ad and empty rows) open nothing.
void SearchCategoryController::openEntry(const std::shared_ptr<Entry>& entry) {
    if (entry && m_delegate)
        m_delegate->retrieveDetailsWithResultId(entry->entryId());
}

void SearchCategoryController::baseCellScrollViewDidTapCell(BaseCellScrollView* /*list*/, BaseCell* cell) {
    // Row taps, disclosure taps and pin taps all end in openEntry.
    openEntry(ResultCellCommons::entryOfCell(cell));
}

void SearchCategoryController::baseCellScrollViewDidTapDisclosureForCell(BaseCellScrollView* list,
                                                                         BaseCell* cell) {
    baseCellScrollViewDidTapCell(list, cell);
}

void SearchCategoryController::baseCellScrollViewCellBecameVisible(BaseCellScrollView* /*list*/,
                                                                   BaseCell* cell) {
    const std::shared_ptr<Entry> entry = ResultCellCommons::entryOfCell(cell);
    // Only hits with a non-empty id are logged as shown, each time their cell becomes visible.
    if (entry && QVString::notNilOrEmpty(entry->entryId()))
        SharedClientLogger::logInContext(QStringLiteral("ctx-search"), QStringLiteral("show"),
                                         entry->entryId());
}

void SearchCategoryController::mapManager(MapManager* /*manager*/, const MapEntry& entry) {
    openEntry(entry.entry());
}

void SearchCategoryController::retrieveDetailsWithResultId(const QString& resultId) {
    // An empty id starts no retrieval and so no spinner.
    if (QVString::notNilOrEmpty(resultId))
        m_detailsFacade->retrieveDetailsWithResultId(resultId);
}

void SearchCategoryController::startedRetrievingDetails() {
    // Any earlier spinner is closed first, so a second tap replaces it rather than stacking a new
    // one.
    dismissAlert();
    m_alertView = AlertView::alertViewSpinnerWithTitle(
        QString(), foundation::Strings::localized(QStringLiteral("RetrievingDetailsText")), QString(),
        QString());
    m_alertView->show();
}

void SearchCategoryController::dismissAlert() {
    if (m_alertView)
        m_alertView->dismiss();
    // Clearing the pointer marks that no alert is shown; the QPointer check skips dismissing one
    // that is already gone.
    m_alertView = nullptr;
}

void SearchCategoryController::successfullyRetrievedDetailsResult(
    const std::shared_ptr<DetailsResult>& result) {
    dismissAlert();
    switch (result->type) {
    case ResultTypeCompany:
        // Only company details are logged. A person's details open without a log entry, and other
        // result types just close the spinner.
        SharedClientLogger::logWithType(QStringLiteral("details"), result->entry->entryId());
        pushViewController(new CompanyDetailsPhoneController(*result));
        break;
    case ResultTypePerson:
        pushViewController(new PersonDetailsPhoneController(*result));
        break;
    default:
        break;
    }
}

void SearchCategoryController::failedWithError(const foundation::Error& error) {
    dismissAlert();
    // Unlike a failed search, a failed retrieval keeps the screen: its error alert has no close
    // action.
    ErrorHandler::handleError(error);
}
