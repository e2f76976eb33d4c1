/*
 * Runs the tablet search screen: a TabletView with the result pane on the left, a map, and a
 * details panel that slides in over the map. A logic object lays out the pane and handles back. It
 * is PlainSearchTabletLogic when none is given. Rows and pins lead to openDetailsWithResultId.
 * That method ignores repeats and taps made during a slide, slides the panel out and fetches the
 * details. Fetched details are stored and shown by showDetailsResult, which waits for any slide to
 * end. Each slide's end calls it again, so a result that arrives during an animation is shown
 * afterwards. The remembered entry id and annotation are cleared whenever the panel closes, the
 * list changes or a fetch fails.
 */
#include "SearchTabletController.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"

#include "app/lists/BaseCellScrollView.h"
#include "app/search/PlainSearchTabletLogic.h"
#include "app/search/ResultTypeSelectionView.h"
#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "client/model/CompanyEntry.h"
#include "client/model/PersonEntry.h"
#include "details/views/PersonEntryDetailsDataSource.h"
#include "lib/QVString.h"
#include "maps/DirectionsController.h"
#include "maps/DirectionsPoint.h"
#include "maps/MapEntryUtils.h"
#include "maps/MapManager.h"
#include "maps/MapUtils.h"

namespace {

// The title line's left and right margin inside the panel, in points.
constexpr double kHeaderInset = 10;

// Only persons and companies have a name here. Any other entry gives an empty title.
QString nameOfEntry(const Entry& entry) {
    if (const auto* person = dynamic_cast<const PersonEntry*>(&entry))
        return person->name;
    if (const auto* company = dynamic_cast<const CompanyEntry*>(&entry))
        return company->name;
    return QString();
}

} // namespace

SearchTabletController::SearchTabletController(const QString& query)
    : BaseSearchController(query) {}

// This screen has an empty query; the given logic decides what its pane shows.
SearchTabletController::SearchTabletController(std::unique_ptr<SearchTabletLogic> logic)
    : BaseSearchController(QString())
    , m_logic(std::move(logic)) {}

SearchTabletController::~SearchTabletController() = default;

// The interface file: the tablet frame filling the screen and, over its map below the style
// selector, the hidden details panel with its title line on top.
void SearchTabletController::loadView() {
    BaseSearchController::loadView();
    ui::View* root = view();
    // Sized below the bar from the start: the panels and panes made now keep their frames.
    QRectF bounds = root->bounds();
    // The root shrinks by the navigation bar's height. With bounds 1024x768, the TabletView and
    // the panel are laid out in that smaller height.
    bounds.setHeight(bounds.height() - ui::NavigationBar::kHeight);
    root->setFrame(bounds);
    m_tabletView = TabletView::loadInstanceFromNib();
    m_tabletView->setFrame(bounds);
    m_tabletView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    root->addSubview(m_tabletView);

    const QRectF selector = m_tabletView->mapSegmentView()->frame();
    const double left = m_tabletView->leftView()->frame().right();
    // The panel starts at the pane's right edge and at the selector's bottom. A pane ending at x
    // 320, a selector ending at y 50 and bounds of 1024x700 give (320, 50, 704, 650).
    m_detailsView = new ui::View(
        QRectF(left, selector.bottom(), bounds.width() - left, bounds.height() - selector.bottom()));
    m_detailsView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    m_detailsView->setBackgroundColor(Qt::white);
    // The panel stays hidden until details slide in.
    m_detailsView->setHidden(true);
    root->addSubview(m_detailsView);

    m_headerDetailLabel = new ui::Label(
        QRectF(kHeaderInset, 0, m_detailsView->frame().width() - 2 * kHeaderInset, kHeaderHeight));
    m_headerDetailLabel->setFont(FontFactory::font_OpenSansSemiBoldWithSize(17));
    m_headerDetailLabel->setTextColor(DesignElements::textBlackColor());
    m_headerDetailLabel->setAutoresizingMask(ui::FlexibleWidth);
    m_detailsView->addSubview(m_headerDetailLabel);
}

void SearchTabletController::viewDidLoad() {
    // A screen built from a query gets the plain logic here, so the later calls to m_logic always
    // have an object.
    if (!m_logic)
        m_logic = std::make_unique<PlainSearchTabletLogic>();
    m_tabletView->setDelegate(this);
    m_tabletView->configureMapViewWithDelegate(this);
    // The logic places the selector and the placeholder list before the base's viewDidLoad runs.
    configureResultListViews();
    BaseSearchController::viewDidLoad();
    // The pane is moved above the panel only after the base's viewDidLoad has run.
    rearrangeLeftView();
    m_logic->viewHasLoaded();
}

void SearchTabletController::configureResultListViews() {
    m_logic->configureResultList(this);
}

// The pane covers the panel where the two overlap.
void SearchTabletController::rearrangeLeftView() {
    view()->insertSubviewAbove(m_tabletView->leftView(), m_detailsView);
}

void SearchTabletController::viewWillAppear(bool animated) {
    BaseSearchController::viewWillAppear(animated);
    m_tabletView->willAppear();
    configureNavBarButtons();
}

void SearchTabletController::configureNavBarButtons() {
    ui::Button* close = DesignElements::closeDetailsButton();
    // Closing the panel also clears the remembered entry, so the same entry can be opened again.
    close->addTarget(ui::Control::Event::TouchUpInside, this, [this] { triggerSlideOutDetails(); });
    // While the panel shows, Escape closes it rather than going back.
    close->setKeyEquivalent(Qt::Key_Escape, [this] {
        // The key works only while the panel is shown. The check is false before the animation
        // logic exists.
        return m_searchTabletControllerAnimationLogic &&
               m_searchTabletControllerAnimationLogic->isDetailsDisplayed();
    });
    setCloseDetailButton(new ui::BarButtonItem(close));
}

// After the search button, with a space between.
void SearchTabletController::setCloseDetailButton(ui::BarButtonItem* closeItem) {
    QList<ui::BarButtonItem*> items;
    // value(0) gives null when the bar has no item yet, and then the close button stands alone.
    if (ui::BarButtonItem* current = navigationItem()->rightBarButtonItems().value(0))
        items << current << ui::BarButtonItem::fixedSpace(kCloseButtonSpace);
    items << closeItem;
    navigationItem()->setRightBarButtonItems(items);
}

void SearchTabletController::onBackButton() {
    m_logic->onBackButton(this);
}

SearchTabletControllerAnimationLogic* SearchTabletController::animationLogic() {
    // The animation logic is created on first use, so it gets the result list that is current at
    // that moment.
    if (!m_searchTabletControllerAnimationLogic)
        m_searchTabletControllerAnimationLogic =
            new SearchTabletControllerAnimationLogic(view(), resultScrollView(), m_detailsView, this, this);
    // Every call passes the list currently on screen, so the animation always moves that list.
    m_searchTabletControllerAnimationLogic->setCurrentResultScrollView(currentResultList());
    return m_searchTabletControllerAnimationLogic;
}

void SearchTabletController::onResultTypeSelected(int selectionType) {
    BaseSearchController::onResultTypeSelected(selectionType);
    BaseCellScrollView* list = resultScrollView();
    // With no list for the selection, the pane and the map stay as they are.
    if (!list)
        return;
    m_tabletView->leftView()->addSubview(list);
    // Only the nearby list adds the user's own position to the pins.
    resetMapWithEntriesFromScrollView(list, selectionType == ResultTypeSelectionView::kNearby);
}

// A page that arrives for a list no longer on screen leaves the map to the list that is.
void SearchTabletController::didReloadDataFromBaseCellScrollView(BaseCellScrollView* list) {
    if (list == resultScrollView())
        resetMapWithEntriesFromScrollView(list, false);
}

void SearchTabletController::showDetailsForEntry(const std::shared_ptr<Entry>& entry) {
    if (!entry)
        return;
    // Entries without an id take the base path, since the panel can only fetch by id.
    if (QVString::isNilOrEmpty(entry->entryId()))
        BaseSearchController::showDetailsForEntry(entry);
    else
        openDetailsWithResultId(entry->entryId());
}

void SearchTabletController::openDetailsWithResultId(const QString& resultId) {
    // A second tap on the entry whose details are pending or shown does nothing, and so does any
    // tap during a slide.
    if (QVString::isNilOrEmpty(resultId) || resultId == m_lastPressedEntryId ||
        animationLogic()->isAnimatingDetails())
        return;
    // The id is remembered before the fetch, so a tap that repeats while the fetch runs is
    // dropped.
    m_lastPressedEntryId = resultId;
    animationLogic()->slideOutDetails(false);
    retrieveDetailsWithResultId(resultId);
}

void SearchTabletController::retrieveDetailsWithResultId(const QString& resultId) {
    // The id is set here too, because a retrieval that does not pass through
    // openDetailsWithResultId still marks its entry.
    m_lastPressedEntryId = resultId;
    BaseSearchController::retrieveDetailsWithResultId(resultId);
}

void SearchTabletController::failedWithError(const foundation::Error& error) {
    // A failed fetch forgets the id, so the same entry can be tried again.
    m_lastPressedEntryId.clear();
    BaseSearchController::failedWithError(error);
}

// A place or the own position has no details: its pin leads to a route there.
void SearchTabletController::mapManager(MapManager* /*manager*/, const MapEntry& entry) {
    const QString entryId = entry.entry() ? entry.entry()->entryId() : QString();
    // With no id, the pin gets a route to its coordinate instead of details.
    if (QVString::isNilOrEmpty(entryId)) {
        pushViewController(DirectionsController::directionsControllerWithDestination(
            DirectionsPoint(entry.coordinate(), entry.title())));
        return;
    }
    openDetailsWithResultId(entryId);
}

std::optional<bool> SearchTabletController::mapManagerShouldCenterAnnotationInMap(MapManager* /*manager*/) {
    // A pin is centered only while the panel is hidden.
    return !animationLogic()->isDetailsDisplayed();
}

// No page report on tablets: the details go to the panel.
void SearchTabletController::pushCompanyDetailsControllerWithDetails(
    const std::shared_ptr<DetailsResult>& details) {
    // The result waits here until showDetailsResult can take it.
    m_detailsResult = details;
    showDetailsResult();
}

void SearchTabletController::pushPersonDetailsControllerWithDetails(
    const std::shared_ptr<DetailsResult>& details) {
    m_detailsResult = details;
    showDetailsResult();
}

void SearchTabletController::pushMapControllerWithMapEntry(const MapEntry& mapEntry) {
    MapManager* manager = m_tabletView->mapManager();
    // A place has no panel page; its annotation on the tablet map gets the focus instead.
    manager->focusOnAnnotation(manager->findEntryAnnotationWithId(mapEntry.mapId()));
}

// Details that arrive while the panel slides wait for the slide to end.
void SearchTabletController::showDetailsResult() {
    if (animationLogic()->isAnimatingDetails() || !m_detailsResult)
        return;
    // The previous page is removed before the new one is built, so the panel holds at most one
    // page.
    removeDetailsViews();
    // Anything that is not a person gets the company page.
    if (dynamic_cast<const PersonEntry*>(m_detailsResult->entry.get()))
        configurePersonDetails();
    else
        configureCompanyDetails();
    // The annotation is held weakly. If the map drops it, the focus is skipped.
    m_lastDetailsAnnotation.reset();
    if (const std::optional<MapEntry> mapEntry = MapEntryUtils::createMapEntry(m_detailsResult->entry))
        m_lastDetailsAnnotation = m_tabletView->mapManager()->findEntryAnnotationWithId(mapEntry->mapId());
    focusOnDetailsAnnotation();
    // Once the result is consumed, the calls made when a slide ends do nothing until new details
    // arrive.
    m_detailsResult.reset();
    triggerSlideInDetails();
    if (m_companyDetailsView)
        m_companyDetailsView->showDetails();
}

void SearchTabletController::removeDetailsViews() {
    // Both pages are detached and scheduled for deletion. A null page is skipped.
    for (ui::View* page :
         {static_cast<ui::View*>(m_personDetailsView), static_cast<ui::View*>(m_companyDetailsView)}) {
        if (!page)
            continue;
        page->removeFromSuperview();
        page->deleteLater();
    }
    m_personDetailsView = nullptr;
    m_companyDetailsView = nullptr;
}

QRectF SearchTabletController::detailsPageFrame() const {
    const double top = m_headerDetailLabel->frame().bottom();
    const QRectF panel = m_detailsView->frame();
    // The page fills the panel below the title line. A line at y 0 with height 44 in a 704x650
    // panel gives (0, 44, 704, 606).
    return QRectF(0, top, panel.width(), panel.height() - m_headerDetailLabel->frame().height());
}

// The title line stands in for the page's summary.
void SearchTabletController::configurePersonDetails() {
    m_headerDetailLabel->setText(nameOfEntry(*m_detailsResult->entry));
    m_personDetailsView = DetailsScrollView::loadInstanceFromNib();
    m_personDetailsView->setFrame(detailsPageFrame());
    m_personDetailsView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    m_personDetailsView->setColumnsType(DetailsScrollView::kTwoColumns);
    // The summary is hidden because the title line shows the name.
    m_personDetailsView->setSummaryHidden(true);
    m_personDetailsView->setDataSource(std::make_shared<PersonEntryDetailsDataSource>(*m_detailsResult));
    m_personDetailsView->reloadData();
    // Person pages use the map selection mode, which is the same mode clearDetailsState restores.
    m_tabletView->setDetailsSelectionMode(kMapSelectionMode);
    m_detailsView->addSubview(m_personDetailsView);
}

void SearchTabletController::configureCompanyDetails() {
    m_headerDetailLabel->setText(nameOfEntry(*m_detailsResult->entry));
    m_companyDetailsView = new CompanyDetailsView(*m_detailsResult, DetailsScrollView::kTwoColumns, true);
    m_tabletView->setDetailsSelectionMode(kCompanySelectionMode);
    m_companyDetailsView->setFrame(detailsPageFrame());
    // Flexible right and bottom margins are added to the company page on top of its flexible size.
    m_companyDetailsView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight |
                                              ui::FlexibleRightMargin | ui::FlexibleBottomMargin);
    m_detailsView->addSubview(m_companyDetailsView);
}

void SearchTabletController::clearDetailsState() {
    m_lastPressedEntryId.clear();
    m_detailsResult.reset();
    m_lastDetailsAnnotation.reset();
    m_tabletView->setDetailsSelectionMode(kMapSelectionMode);
}

void SearchTabletController::triggerSlideInDetails() {
    animationLogic()->slideInDetails();
}

void SearchTabletController::triggerSlideOutDetails() {
    // The state is cleared before the slide, so a result stored earlier cannot reappear when the
    // slide ends.
    clearDetailsState();
    animationLogic()->slideOutDetails(true);
    // Once the panel closes, the map spans its annotations again and closes any that are open.
    m_tabletView->mapManager()->spanAndCloseAnnotations();
}

void SearchTabletController::resetMapWithEntriesFromScrollView(BaseCellScrollView* list,
                                                               bool includeOwnPosition) {
    // A new list drops any panel state and returns the map to the vector style, then the pins are
    // replaced.
    clearDetailsState();
    MapManager* manager = m_tabletView->mapManager();
    manager->setMapTypeVector();
    animationLogic()->slideOutDetails(true);
    QList<MapEntry> pins = MapUtils::mapAnnotationsForSelectionType(*list);
    if (includeOwnPosition)
        pins = MapUtils::addOwnPositionToAnnotations(pins);
    manager->displayEntries(pins);
}

void SearchTabletController::focusOnDetailsAnnotation() {
    // lock() gives null once the annotation is gone, and then nothing is focused.
    if (const mapkit::AnnotationPtr annotation = m_lastDetailsAnnotation.lock())
        m_tabletView->mapManager()->focusTopMapOnAnnotation(annotation);
}

void SearchTabletController::didSlideOutDetails() {
    showDetailsResult();
}

// Details that arrived while the panel slid in take the place of those it brought.
void SearchTabletController::didSlideInDetails() {
    showDetailsResult();
}

void SearchTabletController::didStartAnimatingSlideOutLeftView() {
    // The result list slides together with the left pane.
    animationLogic()->slideOutResultList();
}

void SearchTabletController::didStartAnimatingSlideInLeftView() {
    animationLogic()->slideInResultList();
}

void SearchTabletController::didFinishAnimatingSlideOutLeftView() {
    // When the pane has moved, the map focuses the details annotation again for the new layout.
    focusOnDetailsAnnotation();
}

void SearchTabletController::didFinishAnimatingSlideIntLeftView() {
    // The same refocus runs after the pane comes back.
    focusOnDetailsAnnotation();
}
