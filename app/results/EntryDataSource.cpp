/*
 * Keeps a result list's rows as a flat list of cells in display order, built from loose entries or
 * from groups, where each named group gets a title row before its entries. Every add or remove
 * changes the rows first and then calls moveAdWrapperCellToCorrectIndex, which takes the ad row
 * out and puts it back where its type asks. Rows are made through resultCellFromEntry and deleted
 * here when removed. The ad row is only borrowed from m_adWrapperCell.
 */
#include "EntryDataSource.h"

#include "client/model/AddressEntry.h"
#include "client/model/CompanyEntry.h"
#include "client/model/HeaderEntry.h"
#include "client/model/PersonEntry.h"
#include "platform/foundation/Exception.h"

#include "app/ads/AdType.h"
#include "app/ads/AdWrapperCell.h"
#include "app/results/AddressEntryCell.h"
#include "app/results/CompanyEntryCell.h"
#include "app/results/EmptyScrollViewCell.h"
#include "app/results/EntryDataSourcePageLoader.h"
#include "app/results/HeaderEntryCell.h"
#include "app/results/PersonEntryCell.h"
#include "app/results/ResultCellCommons.h"

namespace {

// A cell counts when it shows a non-null entry that is not a HeaderEntry, so title rows and rows
// without an entry are skipped.
bool isResultRow(const BaseCell* cell) {
    const std::shared_ptr<Entry> entry = ResultCellCommons::entryOfCell(cell);
    return entry && !std::dynamic_pointer_cast<HeaderEntry>(entry);
}

} // namespace

EntryDataSource::EntryDataSource(const QString& query, const QString& dataSourceTitle)
    : m_query(query)
    , m_dataSourceTitle(dataSourceTitle) {}

EntryDataSource::~EntryDataSource() {
    // The ad row comes out first because m_adWrapperCell deletes it; otherwise qDeleteAll would
    // delete it a second time.
    m_entryViews.removeOne(m_adWrapperCell.get());
    qDeleteAll(m_entryViews);
}

void EntryDataSource::setPageLoader(std::unique_ptr<EntryDataSourcePageLoader> pageLoader) {
    m_pageLoader = std::move(pageLoader);
}

void EntryDataSource::setAdWrapperCell(std::unique_ptr<AdWrapperCell> cell) {
    // The old ad row leaves the list before its owner is replaced, or the list would keep a
    // pointer to a deleted cell.
    m_entryViews.removeOne(m_adWrapperCell.get());
    m_adWrapperCell = std::move(cell);
    moveAdWrapperCellToCorrectIndex();
}

void EntryDataSource::appendEntryGroups(const QList<EntryGroup>& groups) {
    insertCellsByGroups(groups, int(m_entryViews.size()));
    moveAdWrapperCellToCorrectIndex();
}

void EntryDataSource::prependEntryGroups(const QList<EntryGroup>& groups) {
    insertCellsByGroups(groups, 0);
    moveAdWrapperCellToCorrectIndex();
}

// The groups' rows stand together, as they were inserted: a title row of a name that another
// page shares is told apart by where it stands. The ad row, which may stand among them, is put
// back afterwards.
void EntryDataSource::removeEntryGroups(const QList<EntryGroup>& groups) {
    // Taken out first so it cannot split the run of consecutive rows that indexOfRows looks for.
    // When that run is not found, nothing is deleted.
    m_entryViews.removeOne(m_adWrapperCell.get());
    const QList<GroupRow> groupRows = rowsOfGroups(groups);
    const int first = indexOfRows(groupRows);
    if (first >= 0) {
        const QList<BaseCell*> removed = m_entryViews.mid(first, groupRows.size());
        m_entryViews.remove(first, groupRows.size());
        qDeleteAll(removed);
    }
    moveAdWrapperCellToCorrectIndex();
}

void EntryDataSource::appendEntries(const QList<std::shared_ptr<Entry>>& entries) {
    insertCellsByEntries(entries, int(m_entryViews.size()));
    moveAdWrapperCellToCorrectIndex();
}

void EntryDataSource::prependEntries(const QList<std::shared_ptr<Entry>>& entries) {
    insertCellsByEntries(entries, 0);
    moveAdWrapperCellToCorrectIndex();
}

void EntryDataSource::removeEntries(const QList<std::shared_ptr<Entry>>& entries) {
    for (const std::shared_ptr<Entry>& entry : entries)
        removeFirstCellWithEntry(entry);
    moveAdWrapperCellToCorrectIndex();
}

// Casts are tried in this order, and a null entry or one of any other class gets an empty
// BaseCell. Company rows read m_showDistance at creation, so showDistanceLabel affects only rows
// made later.
BaseCell* EntryDataSource::resultCellFromEntry(const std::shared_ptr<Entry>& entry) const {
    if (auto person = std::dynamic_pointer_cast<PersonEntry>(entry))
        return new PersonEntryCell(person);
    if (auto company = std::dynamic_pointer_cast<CompanyEntry>(entry))
        return new CompanyEntryCell(company, m_showDistance);
    if (auto place = std::dynamic_pointer_cast<AddressEntry>(entry))
        return new AddressEntryCell(place);
    if (auto header = std::dynamic_pointer_cast<HeaderEntry>(entry))
        return new HeaderEntryCell(header);
    return new BaseCell(QVariant());
}

void EntryDataSource::insertCellsByGroups(const QList<EntryGroup>& groups, int index) {
    // index moves past each group's title and entries, so the next group follows it: a named group
    // with 3 entries at 0 fills rows 0 to 3, and an unnamed group of 2 after it fills 4 and 5.
    for (const EntryGroup& group : groups) {
        const int headerRows = insertHeaderCellForGroup(group, index) ? 1 : 0;
        insertCellsByEntries(group.entries, index + headerRows);
        index += headerRows + int(group.entries.size());
    }
}

bool EntryDataSource::insertHeaderCellForGroup(const EntryGroup& group, int index) {
    if (group.name.isEmpty())
        return false;
    m_entryViews.insert(index, resultCellFromEntry(HeaderEntry::headerEntryWithTitle(group.name)));
    return true;
}

void EntryDataSource::insertCellsByEntries(const QList<std::shared_ptr<Entry>>& entries, int index) {
    for (const std::shared_ptr<Entry>& entry : entries)
        m_entryViews.insert(index++, resultCellFromEntry(entry));
}

void EntryDataSource::removeFirstCellWithEntry(const std::shared_ptr<Entry>& entry) {
    // Entries match by pointer identity, so only the very same entry object is removed. The loop
    // returns right after the removal and never goes on over the changed list.
    for (BaseCell* cell : std::as_const(m_entryViews)) {
        if (ResultCellCommons::entryOfCell(cell) == entry) {
            m_entryViews.removeOne(cell);
            delete cell;
            return;
        }
    }
}

QList<EntryDataSource::GroupRow> EntryDataSource::rowsOfGroups(const QList<EntryGroup>& groups) {
    // Gives the same sequence that insertCellsByGroups creates: a title row for each named group,
    // then one row per entry.
    QList<GroupRow> rows;
    for (const EntryGroup& group : groups) {
        if (!group.name.isEmpty())
            rows.append(GroupRow{group.name, nullptr});
        for (const std::shared_ptr<Entry>& entry : group.entries)
            rows.append(GroupRow{QString(), entry});
    }
    return rows;
}

int EntryDataSource::indexOfRows(const QList<GroupRow>& rows) const {
    if (rows.isEmpty())
        return -1;
    // Tries every start at which all rows still fit: with 3 rows in a 5-row list, the starts are
    // 0, 1 and 2.
    for (int first = 0; first + rows.size() <= m_entryViews.size(); ++first) {
        int matched = 0;
        while (matched < rows.size() && cellShowsRow(m_entryViews.at(first + matched), rows.at(matched)))
            ++matched;
        if (matched == rows.size())
            return first;
    }
    return -1;
}

bool EntryDataSource::cellShowsRow(const BaseCell* cell, const GroupRow& row) {
    const std::shared_ptr<Entry> shown = ResultCellCommons::entryOfCell(cell);
    // Entry rows match by identity, but a title row matches any title cell with the same text,
    // which is why removal needs the whole run to match.
    if (row.entry)
        return shown == row.entry;
    const auto header = std::dynamic_pointer_cast<HeaderEntry>(shown);
    return header && header->headerTitle == row.title;
}

// The ad row stays out of a list that no longer starts at the search's first page, and out of
// an empty one.
void EntryDataSource::moveAdWrapperCellToCorrectIndex() {
    if (!m_adWrapperCell)
        return;
    // Removed even when it goes back, so the index computations below see the rows without it.
    m_entryViews.removeOne(m_adWrapperCell.get());
    if (hasPrevPage() || m_entryViews.isEmpty())
        return;
    m_entryViews.insert(adIndexForType(m_adWrapperCell->cellAdType()), m_adWrapperCell.get());
}

int EntryDataSource::adIndexForType(int adType) const {
    switch (adType) {
    case kAdTypePersons:
        // Measured without the ad row: a persons ad goes after the only row when there is exactly
        // one, and at the top otherwise.
        return m_entryViews.size() == 1 ? 1 : 0;
    case kAdTypeCompanies:
    case kAdTypeNearby:
        return getNextViewIndexAfterResultEntryCount(2);
    default:
        return getNextViewIndexAfterResultEntryCount(3);
    }
}

int EntryDataSource::getNextViewIndexAfterResultEntryCount(int count) const {
    int index = 0;
    int resultRows = 0;
    // Titles are skipped but still pushed past: rows [title, c1, c2, c3] with count 2 give 3, just
    // after c2.
    for (int i = 0; i < m_entryViews.size() && resultRows < count; ++i) {
        if (isResultRow(m_entryViews.at(i))) {
            ++resultRows;
            index = i + 1;
        }
    }
    return index;
}

bool EntryDataSource::hasPrevPage() const {
    return m_pageLoader && m_pageLoader->hasPrevPage();
}

int EntryDataSource::entryViewCount() {
    return int(m_entryViews.size());
}

BaseCell* EntryDataSource::entryViewAtIndex(int index) {
    return m_entryViews.at(index);
}

ui::View* EntryDataSource::emptyView() {
    // Each call replaces the previous empty row, so the pointer returned by an earlier call no
    // longer points to a live view.
    m_emptyView = std::make_unique<EmptyScrollViewCell>(m_dataSourceTitle);
    return m_emptyView.get();
}

bool EntryDataSource::hasPageForPosition(PullPosition position) {
    if (!m_pageLoader)
        return false;
    return position == PullPosition::TOP ? m_pageLoader->hasPrevPage() : m_pageLoader->hasNextPage();
}

void EntryDataSource::updateHelper(PullUpdateHelper* helper, PullPosition position) {
    if (!m_pageLoader)
        return;
    // Positions other than TOP and BOTTOM start no load.
    if (position == PullPosition::TOP)
        m_pageLoader->loadPrevPageWithUpdater(helper);
    else if (position == PullPosition::BOTTOM)
        m_pageLoader->loadNextPageWithUpdater(helper);
}
