/*
 * Runs the phone's search result screen over a map. loadView puts the map and its style bar down
 * first, then places the selector and a placeholder list on top. viewDidLoad adds the list/map
 * button, makes the screen the list delegate unless one is already set, and creates the map
 * manager on the container. A reply is passed to the controller delegate, and its pins are cached
 * per selection type before the base handles it. Selecting a type brings the list to the front and
 * shows that type's cached pins. Later page loads replace the pins with the ones in the list.
 */
#include "SearchPhoneController.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SegmentedControl.h"

#include "app/lists/BaseCellScrollView.h"
#include "app/measurement/Tns.h"
#include "app/search/ResultTypeSelectionView.h"
#include "app/search/ListMapSwitch.h"
#include "details/actions/ClientEventUtils.h"
#include "details/views/CompanyDetailsPhoneController.h"
#include "details/views/PersonDetailsPhoneController.h"
#include "maps/MapManager.h"
#include "maps/MapUtils.h"

namespace {

// The selector's height, in points; the placeholder list starts just below it.
constexpr double kTypeSelectorHeight = 44;

} // namespace

SearchPhoneController::SearchPhoneController(const QString& query, BaseSearchControllerDelegate* delegate)
    : BaseSearchController(query, delegate) {}

SearchPhoneController::~SearchPhoneController() = default;

// The interface file: the map with its style bar at the bottom, and over it the selector and
// the placeholder list below it.
void SearchPhoneController::loadView() {
    BaseSearchController::loadView();
    ui::View* root = view();
    const QRectF bounds = root->bounds();
    // The map views go in first, so the selector and list added afterwards lie over them.
    const ListMapSwitch::MapViews mapViews = ListMapSwitch::addMapViews(root);
    m_mapContainerView = mapViews.mapContainer;
    m_mapSegmentControlView = mapViews.styleBar;
    m_segmentControllerr = mapViews.styleControl;
    // Every change of the style segment restyles the map through onModeChanged.
    m_segmentControllerr->addTarget(ui::Control::Event::ValueChanged, this, [this] { onModeChanged(); });

    ResultTypeSelectionView* selector = ResultTypeSelectionView::loadInstanceFromNib();
    selector->setFrame(QRectF(0, 0, bounds.width(), kTypeSelectorHeight));
    selector->setAutoresizingMask(ui::FlexibleWidth);
    root->addSubview(selector);
    setResultTypeView(selector);
    BaseCellScrollView* placeholder = BaseCellScrollView::loadInstanceFromNib();
    // With bounds 320x480 the placeholder takes (0, 44, 320, 436), the space under the selector.
    placeholder->setFrame(
        QRectF(0, kTypeSelectorHeight, bounds.width(), bounds.height() - kTypeSelectorHeight));
    placeholder->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    root->addSubview(placeholder);
    setResultScrollView(placeholder);
}

void SearchPhoneController::viewDidLoad() {
    BaseSearchController::viewDidLoad();
    addNavBarButton();
    // An assignment made through setResultScrollViewDelegate before the view loads is kept.
    if (!m_resultScrollViewDelegate)
        m_resultScrollViewDelegate = this;
    // This needs the map container that loadView made, so loadView must have run first.
    createMapManager();
    m_mapAnnotations.clear();
}

void SearchPhoneController::createMapManager() {
    m_mapManager = std::make_unique<MapManager>(m_mapContainerView, this);
    MapUtils::adjustMapFrameFor(m_mapContainerView);
}

void SearchPhoneController::addNavBarButton() {
    m_toggleButton = ListMapSwitch::makeToggleButton(this, [this] { toggleButtonTapped(); });
    navigationItem()->setRightBarButtonItem(new ui::BarButtonItem(m_toggleButton));
}

void SearchPhoneController::toggleButtonTapped() {
    // The title is set before the visibility flips. While the list shows, toggleTitle(false) names
    // the list, and then the list is hidden, so the button names what a tap will bring back.
    toggleNavBarButton();
    toggleResultDisplay();
}

// The button names the view that a tap brings.
void SearchPhoneController::toggleNavBarButton() {
    m_toggleButton->setTitle(ListMapSwitch::toggleTitle(isResultListHidden()));
}

void SearchPhoneController::toggleResultDisplay() {
    // The selector's hidden state stands for both views, so this flips both together.
    setResultListVisibility(!isResultListHidden());
}

void SearchPhoneController::setResultListVisibility(bool hidden) {
    resultTypeView()->setHidden(hidden);
    // A list may not exist yet, for example before the first reply.
    if (resultScrollView())
        resultScrollView()->setHidden(hidden);
}

bool SearchPhoneController::isResultListHidden() const {
    return resultTypeView()->isHidden();
}

void SearchPhoneController::onBackButton() {
    // While the map is uncovered, back returns to the list instead of leaving the screen.
    if (isResultListHidden())
        toggleButtonTapped();
    else
        BaseSearchController::onBackButton();
}

void SearchPhoneController::onModeChanged() {
    // The segment index goes straight to the style switch, so it must match the MapManager map
    // type constants.
    ListMapSwitch::applyMapStyle(*m_mapManager, m_segmentControllerr->selectedSegmentIndex());
}

BaseCellScrollView* SearchPhoneController::resultScrollViewDuplicate() {
    BaseCellScrollView* list = BaseSearchController::resultScrollViewDuplicate();
    // Every list the base duplicates gets the delegate. An unset or destroyed delegate leaves the
    // list without one.
    list->setDelegate(m_resultScrollViewDelegate.get());
    return list;
}

void SearchPhoneController::searchSuccessWithSearchResult(const std::shared_ptr<SearchResult>& result) {
    // The delegate hears of the reply before the base handles it.
    if (m_controllerDelegate)
        m_controllerDelegate->onSearchResult(result);
    // The cache is indexed by selection type. It is replaced on every reply, so old pins never mix
    // with new ones.
    m_mapAnnotations = MapUtils::prepareMapAnnotationsFor(*result);
    BaseSearchController::searchSuccessWithSearchResult(result);
}

void SearchPhoneController::onResultTypeSelected(int selectionType) {
    BaseSearchController::onResultTypeSelected(selectionType);
    // Adding the list again moves it above the other subviews of the root view.
    if (resultScrollView())
        view()->addSubview(resultScrollView());
    // value() gives an empty list for a type the cache has no entry for, so the map is then
    // cleared.
    QList<MapEntry> pins = m_mapAnnotations.value(selectionType);
    if (selectionType == ResultTypeSelectionView::kNearby)
        pins = MapUtils::addOwnPositionToAnnotations(pins);
    m_mapManager->displayEntries(pins);
    if (m_controllerDelegate)
        m_controllerDelegate->onResultTypeSelected(selectionType);
}

// After a page load the map shows the pins of exactly the rows now in the list.
// A page of a list that is no longer on screen leaves the map to the list that is.
void SearchPhoneController::didReloadDataFromBaseCellScrollView(BaseCellScrollView* list) {
    if (list == resultScrollView())
        m_mapManager->displayEntries(MapUtils::mapAnnotationsForSelectionType(*list));
}

void SearchPhoneController::mapManager(MapManager* /*manager*/, const MapEntry& entry) {
    // A pin opens its entry through the same path a row tap uses.
    showDetailsForEntry(entry.entry());
}

void SearchPhoneController::pushCompanyDetailsControllerWithDetails(
    const std::shared_ptr<DetailsResult>& details) {
    // The page view is reported before the details screen is pushed.
    Tns::sharedInstance().sendCompanyDetails();
    pushViewController(new CompanyDetailsPhoneController(*details));
}

void SearchPhoneController::pushPersonDetailsControllerWithDetails(
    const std::shared_ptr<DetailsResult>& details) {
    Tns::sharedInstance().sendPersonDetails();
    pushViewController(new PersonDetailsPhoneController(*details));
}

// The full-screen map of a place; no entry id, so no usage event.
void SearchPhoneController::pushMapControllerWithMapEntry(const MapEntry& mapEntry) {
    ClientEventUtils::pushMapControllerWithEntry(mapEntry, QString());
}
