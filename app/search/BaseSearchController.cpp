/*
 * Drives a search screen from one query. On load, performAutoSearch sends the query through the
 * search facade, and the success callback rebuilds four result lists, one per selector index, each
 * with its own data source, page loader and ad row. The selector callback swaps the current list
 * and loads it on its first showing. Row taps fetch details by entry id or open the map, and the
 * details reply goes to the delegate when one is set, otherwise to the subclass push hooks. Lists
 * without a superview are this screen's to delete.
 */
#include "BaseSearchController.h"

#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ScrollView.h"

#include "app/AppDelegate.h"
#include "app/ads/AdWrapperCell.h"
#include "app/alerts/AlertView.h"
#include "app/errors/ErrorHandler.h"
#include "app/lists/BaseCell.h"
#include "app/lists/BaseCellScrollView.h"
#include "app/results/EntryDataSource.h"
#include "app/results/EntryDataSourcePageLoader.h"
#include "app/results/ResultCellCommons.h"
#include "app/search/ResultTypeSelectionView.h"
#include "client/location/LocationManager.h"
#include "client/logging/SharedClientLogger.h"
#include "client/network/ProdNetworkClient.h"
#include "details/actions/ClientEventUtils.h"
#include "lib/QVString.h"
#include "maps/MapEntryUtils.h"

using foundation::Strings;

namespace {

// Lists are built for selection types 0 to 3, one per selector index.
constexpr int kListCount = 4;
// The tag of a list that has been loaded once.
constexpr int kLoadedListTag = 1;

// Unknown types give an empty word, which makes noHitsMsgForSearch return an empty text.
QString typeWordForResultType(ResultType resultType) {
    switch (resultType) {
    case ResultTypeAddress:
        return QStringLiteral("Sted");
    case ResultTypeCompany:
        return QStringLiteral("Bedrift");
    case ResultTypePerson:
        return QStringLiteral("Person");
    case ResultTypeProximity:
        return QStringLiteral("Nærmest");
    default:
        return QString();
    }
}

} // namespace

// Both facades report back to this screen; the delegate is held weakly.
BaseSearchController::BaseSearchController(const QString& query, BaseSearchControllerDelegate* delegate)
    : m_query(query)
    , m_delegate(delegate)
    , m_searchFacade(std::make_unique<SearchFacade>(this, ProdNetworkClient::client()))
    , m_detailsFacade(std::make_unique<DetailsFacade>(this, ProdNetworkClient::client())) {}

// The list on screen goes with the view; the others are this screen's.
BaseSearchController::~BaseSearchController() {
    // QPointer reads as null for a list already deleted, so such a list is skipped.
    for (const QPointer<BaseCellScrollView>& list : m_resultLists) {
        if (list && !list->superview())
            delete list;
    }
}

void BaseSearchController::showDetailsForEntry(const QString& resultId) {
    const QList<ui::ViewController*> stack = AppDelegate::appDelegate()->controllerStack();
    // Walks from the top of the stack down and does not stop at the first match, so every
    // DetailLoader on the stack starts its own fetch.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (auto* loader = dynamic_cast<DetailLoader*>(*it))
            loader->retrieveDetailsWithResultId(resultId);
    }
}

BaseCellScrollView* BaseSearchController::resultListForSelectionType(int selectionType) const {
    // QList::value gives null for an index with no list, e.g. before any reply has built the
    // lists.
    return m_resultLists.value(selectionType);
}

BaseCellScrollView* BaseSearchController::currentResultList() const {
    // Null while no selector is set.
    return m_resultTypeView ? resultListForSelectionType(m_resultTypeView->selectedType()) : nullptr;
}

ResultType BaseSearchController::resultTypeFromSelectionType(int selectionType) {
    switch (selectionType) {
    case ResultTypeSelectionView::kPersons:
        return ResultTypePerson;
    case ResultTypeSelectionView::kCompanies:
        return ResultTypeCompany;
    case ResultTypeSelectionView::kPlaces:
        return ResultTypeAddress;
    case ResultTypeSelectionView::kNearby:
        return ResultTypeProximity;
    default:
        return ResultTypeUnknown;
    }
}

QString BaseSearchController::noHitsMsgForSearch(const QString& query, ResultType resultType) {
    const QString typeWord = typeWordForResultType(resultType);
    if (typeWord.isEmpty())
        return QString();
    // E.g. query "pizza" with ResultTypeCompany fills the localized template with "pizza" and
    // "Bedrift".
    QString message = foundation::Format::fill(Strings::localized("SearchNoHits"), {query, typeWord});
    // For nearby results without a valid location, a blank line and a location hint are appended.
    if (resultType == ResultTypeProximity && !LocationManager::sharedLocationManager()->hasValidLocation())
        message += foundation::Format::fill(QStringLiteral("\n\n%@"),
                                            {Strings::localized("SearchNoHitsGPSDeactivatedMsg_iOS6")});
    return message;
}

void BaseSearchController::viewDidLoad() {
    BaseController::viewDidLoad();
    // The tablet history and nearby screens show no selector.
    if (m_resultTypeView)
        m_resultTypeView->setDelegate(this);
    // Runs after the selector's delegate is set, so the selector is wired before any reply
    // arrives.
    performAutoSearch();
}

void BaseSearchController::performAutoSearch() {
    if (QVString::isNilOrEmpty(m_query))
        return;
    // Over the screen's content only: the bar's back button leaves a search that hangs.
    startActivityIndicatorWithMessage(Strings::localized("RetrievingResultText"), view());
    // The reply comes back through searchSuccessWithSearchResult or searchFailedWithError.
    m_searchFacade->performSearchWithQuery(m_query);
}

// An outstanding search is abandoned, and its spinner with it, since no reply will end it; the
// lists and their page loaders stay.
void BaseSearchController::viewDidDisappear(bool animated) {
    BaseController::viewDidDisappear(animated);
    stopActivityIndicator();
    if (m_searchFacade)
        m_searchFacade->cancel();
    m_searchFacade.reset();
}

void BaseSearchController::startActivityIndicatorWithMessage(const QString& message, ui::View* host) {
    // Dismisses any earlier alert first, so m_alertView tracks at most one spinner.
    stopActivityIndicator();
    m_alertView = AlertView::alertViewSpinnerWithTitle(QString(), message, QString(), QString());
    if (host)
        m_alertView->showInView(host);
    else
        m_alertView->show();
}

void BaseSearchController::stopActivityIndicator() {
    if (m_alertView)
        m_alertView->dismiss();
    // Cleared so a second stop does nothing.
    m_alertView = nullptr;
}

BaseCellScrollView* BaseSearchController::resultScrollViewDuplicate() {
    BaseCellScrollView* list = BaseCellScrollView::loadInstanceFromNib();
    // Copies the current list's frame, so m_resultScrollView must be set before the first reply
    // builds lists.
    list->setFrame(m_resultScrollView->frame());
    list->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    // Each list's taps, visibility and reload events come back to this screen.
    list->setDelegate(this);
    return list;
}

void BaseSearchController::searchSuccessWithSearchResult(const std::shared_ptr<SearchResult>& result) {
    // Lists are rebuilt before the selector changes, so any selection that follows finds the new
    // lists.
    populateDataSourcesFromResult(result, result->isEmpty());
    m_resultTypeView->setSelectedType(
        ResultTypeSelectionView::selectionTypeFromResultType(result->suggestedType));
    m_resultTypeView->setEnabled(result->isNotEmpty());
    stopActivityIndicator();
    // Campaign handling runs last, after the spinner is gone.
    showStuntsResultsIfAppropriate(*result);
}

void BaseSearchController::populateDataSourcesFromResult(const std::shared_ptr<SearchResult>& result,
                                                         bool noHits) {
    // Old lists that are off screen are released. The one still on screen stays until
    // takeCurrentListOffScreen deletes it, which happens because it is no longer in m_resultLists.
    for (const QPointer<BaseCellScrollView>& list : std::as_const(m_resultLists)) {
        if (list && !list->superview())
            list->deleteLater();
    }
    m_resultLists.clear();
    // Inserting in index order after the clear keeps list i at position i, which
    // resultListForSelectionType and the ad numbering rely on.
    for (int selectionType = 0; selectionType < kListCount; ++selectionType)
        addListOfType(selectionType, result, noHits);
    assignAdWrapperCells();
}

void BaseSearchController::addListOfType(int selectionType, const std::shared_ptr<SearchResult>& result,
                                         bool noHits) {
    const ResultType type = resultTypeFromSelectionType(selectionType);
    // A reply with nothing at all gives every list the same text, naming only the query. Otherwise
    // each list gets its own type's text, which is empty for an unknown type.
    const QString noHitsText =
        noHits ? foundation::Format::fill(Strings::localized("SearchAbsolutelyNoHits"), {m_query})
               : noHitsMsgForSearch(m_query, type);
    auto dataSource = std::make_shared<EntryDataSource>(m_query, noHitsText);
    // Each list pages on with the facade's paging context and its own result type.
    dataSource->setPageLoader(std::make_unique<EntryDataSourcePageLoader>(
        dataSource.get(), m_searchFacade->pagingContext(), type, result));
    switch (selectionType) {
    case ResultTypeSelectionView::kPersons:
        dataSource->appendEntryGroups(result->personGroups);
        break;
    case ResultTypeSelectionView::kCompanies:
        dataSource->appendEntryGroups(result->companyGroups);
        break;
    case ResultTypeSelectionView::kPlaces:
        dataSource->appendEntries({result->addressEntries.cbegin(), result->addressEntries.cend()});
        break;
    // The default branch serves the nearby index; a reply without nearby entries starts that list
    // empty.
    default:
        dataSource->showDistanceLabel();
        dataSource->appendEntries(result->nearbyEntries.value_or(QList<std::shared_ptr<Entry>>()));
        break;
    }
    BaseCellScrollView* list = resultScrollViewDuplicate();
    list->setDataSource(std::move(dataSource));
    m_resultLists.insert(selectionType, list);
}

// The ad row of list i has the ad type i + 1.
void BaseSearchController::assignAdWrapperCells() {
    for (int index = 0; index < m_resultLists.size(); ++index) {
        BaseCellScrollView* list = m_resultLists.at(index);
        // The static_cast relies on addListOfType having given every list an EntryDataSource.
        auto* dataSource = static_cast<EntryDataSource*>(list->dataSource());
        // The ad cell starts with zero height at the list's width.
        dataSource->setAdWrapperCell(
            std::make_unique<AdWrapperCell>(index + 1, QRectF(0, 0, list->frame().width(), 0), list));
    }
}

// A campaign page opens in the browser; only web addresses are opened, and only where something
// can show them: the user did not ask for the page, so a desktop without a browser skips it
// rather than alert.
void BaseSearchController::showStuntsResultsIfAppropriate(const SearchResult& result) {
    if (!result.hasStuntResultsForDevice())
        return;
    const QString address = result.stuntUrlForDevice();
    if (ClientEventUtils::canOpenAddress(address, ContactPointTypeWebAddress))
        ClientEventUtils::openWebAddress(address);
}

void BaseSearchController::searchFailedWithError(const foundation::Error& error) {
    stopActivityIndicator();
    // A search stacked in a tablet pane leaves the pane, not the screen under it.
    ErrorHandler::handleError(error, [self = QPointer<BaseSearchController>(this)] {
        if (self)
            self->popController();
    });
}

void BaseSearchController::takeCurrentListOffScreen() {
    if (!m_resultScrollView)
        return;
    m_resultScrollView->removeFromSuperview();
    // A list that is not among the current four, such as the placeholder or a list from an earlier
    // reply, has no other owner here and is deleted.
    if (!m_resultLists.contains(m_resultScrollView))
        m_resultScrollView->deleteLater();
}

void BaseSearchController::onResultTypeSelected(int selectionType) {
    qInfo("Show resultlist for type index: %i", selectionType);
    BaseCellScrollView* list = resultListForSelectionType(selectionType);
    // An index with no list, e.g. before the first reply, leaves the current list in place.
    if (!list)
        return;
    takeCurrentListOffScreen();
    m_resultScrollView = list;
    // Tag 0 marks a list never shown. It is reloaded only on its first showing and then tagged, so
    // later switches keep its rows and paging.
    if (list->tag() == 0) {
        list->reloadData();
        list->setTag(kLoadedListTag);
    }
    // Every switch to the list calls requestAdOnce when its data source has an ad cell.
    if (AdWrapperCell* adCell = static_cast<EntryDataSource*>(list->dataSource())->adWrapperCell())
        adCell->requestAdOnce();
    // Every switch shows the list from its top, without animation.
    list->scrollView()->setContentOffset(QPointF(0, 0), false);
}

void BaseSearchController::baseCellScrollViewDidTapCell(BaseCellScrollView* /*list*/, BaseCell* cell) {
    // Cell data other than an entry gives null, which showDetailsForEntry ignores.
    showDetailsForEntry(ResultCellCommons::entryOfCell(cell));
}

void BaseSearchController::baseCellScrollViewDidTapDisclosureForCell(BaseCellScrollView* list,
                                                                     BaseCell* cell) {
    // A disclosure tap acts like a row tap.
    baseCellScrollViewDidTapCell(list, cell);
}

void BaseSearchController::baseCellScrollViewCellBecameVisible(BaseCellScrollView* list, BaseCell* cell) {
    // Every row that comes into view is offered for the show event.
    logShowEventFromView(list, cell->data());
}

void BaseSearchController::didReloadDataFromBaseCellScrollView(BaseCellScrollView* /*list*/) {}

void BaseSearchController::logShowEventFromView(BaseCellScrollView* list, const QVariant& data) {
    const auto entry = data.value<std::shared_ptr<Entry>>();
    if (!entry || QVString::isNilOrEmpty(entry->entryId()))
        return;
    // Only rows of the company and nearby lists are logged, so a list no longer among the four
    // matches neither.
    if (list != resultListForSelectionType(ResultTypeSelectionView::kCompanies) &&
        list != resultListForSelectionType(ResultTypeSelectionView::kNearby))
        return;
    SharedClientLogger::logInContext(kSearchContext, QStringLiteral("show"), entry->entryId());
}

void BaseSearchController::showDetailsForEntry(const std::shared_ptr<Entry>& entry) {
    if (!entry)
        return;
    // An entry without an id cannot be fetched. It opens on the map when MapEntryUtils can build a
    // map entry, and does nothing otherwise.
    if (QVString::isNilOrEmpty(entry->entryId())) {
        if (const std::optional<MapEntry> mapEntry = MapEntryUtils::createMapEntry(entry))
            pushMapControllerWithMapEntry(*mapEntry);
        return;
    }
    retrieveDetailsWithResultId(entry->entryId());
}

void BaseSearchController::retrieveDetailsWithResultId(const QString& resultId) {
    if (QVString::isNilOrEmpty(resultId))
        return;
    // The details logging context is reset before each fetch.
    SharedClientLogger::resetContext(kDetailsContext);
    m_detailsFacade->retrieveDetailsWithResultId(resultId);
}

void BaseSearchController::startedRetrievingDetails() {
    // With no host given, the spinner covers the whole window.
    startActivityIndicatorWithMessage(Strings::localized("RetrievingDetailsText"));
}

void BaseSearchController::successfullyRetrievedDetailsResult(const std::shared_ptr<DetailsResult>& result) {
    stopActivityIndicator();
    // A delegate takes the result instead of any push, and the details log is then skipped.
    if (BaseSearchControllerDelegate* delegate = m_delegate.get()) {
        delegate->didLoadEntryDetail(result);
        return;
    }
    // Only companies and persons open a screen; for other types the spinner just ends.
    switch (result->type) {
    case ResultTypeCompany:
        // Logged before the push, and only for companies.
        SharedClientLogger::logWithType(QStringLiteral("details"), result->entry->entryId());
        pushCompanyDetailsControllerWithDetails(result);
        break;
    case ResultTypePerson:
        pushPersonDetailsControllerWithDetails(result);
        break;
    default:
        break;
    }
}

void BaseSearchController::failedWithError(const foundation::Error& error) {
    stopActivityIndicator();
    // Unlike a failed search, a failed details fetch does not pop the screen.
    ErrorHandler::handleError(error);
}
