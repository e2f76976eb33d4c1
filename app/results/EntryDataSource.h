#pragma once

// The data source of a result list: one row per entry in display order, a title row above every
// named group, the list's one ad row placed by its type, the empty-list row with the list's
// no-hit text, and the pages at either end through its page loader. GUI thread only. Owns its
// rows, its ad row and its page loader.

#include <memory>

#include <QList>
#include <QObject>
#include <QString>

#include "client/model/Entry.h"
#include "client/model/EntryGroup.h"

#include "app/lists/BaseCellScrollViewDataSource.h"

class AdWrapperCell;
class EmptyScrollViewCell;
class EntryDataSourcePageLoader;

class EntryDataSource : public QObject, public BaseCellScrollViewDataSource {
    Q_OBJECT

public:
    EntryDataSource(const QString& query, const QString& dataSourceTitle);
    ~EntryDataSource() override;

    QString query() const { return m_query; }
    QString dataSourceTitle() const { return m_dataSourceTitle; }
    bool showDistance() const { return m_showDistance; }
    // Company rows made afterwards show their distance.
    void showDistanceLabel() { m_showDistance = true; }

    // Without a loader the list loads no pages.
    EntryDataSourcePageLoader* pageLoader() const { return m_pageLoader.get(); }
    void setPageLoader(std::unique_ptr<EntryDataSourcePageLoader> pageLoader);
    AdWrapperCell* adWrapperCell() const { return m_adWrapperCell.get(); }
    // Replaces the ad row (none: no ad row) and places it.
    void setAdWrapperCell(std::unique_ptr<AdWrapperCell> cell);

    void appendEntryGroups(const QList<EntryGroup>& groups);
    void prependEntryGroups(const QList<EntryGroup>& groups);
    // Takes out exactly the rows these groups made, titles included.
    void removeEntryGroups(const QList<EntryGroup>& groups);
    void appendEntries(const QList<std::shared_ptr<Entry>>& entries);
    void prependEntries(const QList<std::shared_ptr<Entry>>& entries);
    void removeEntries(const QList<std::shared_ptr<Entry>>& entries);

    // The row for an entry, by its class; an empty plain row for other entries.
    BaseCell* resultCellFromEntry(const std::shared_ptr<Entry>& entry) const;
    // The index just after the n-th result row (titles and the ad row not counted); just after
    // the last result row when there are fewer; 0 without any.
    int getNextViewIndexAfterResultEntryCount(int count) const;

    int entryViewCount() override;
    BaseCell* entryViewAtIndex(int index) override;
    ui::View* emptyView() override;
    bool hasPageForPosition(PullPosition position) override;
    void updateHelper(PullUpdateHelper* helper, PullPosition position) override;

private:
    void insertCellsByGroups(const QList<EntryGroup>& groups, int index);
    bool insertHeaderCellForGroup(const EntryGroup& group, int index);
    void insertCellsByEntries(const QList<std::shared_ptr<Entry>>& entries, int index);
    void removeFirstCellWithEntry(const std::shared_ptr<Entry>& entry);
    // One row that a group makes: its title (no entry) or one of its entries.
    struct GroupRow {
        QString title;
        std::shared_ptr<Entry> entry;
    };
    static QList<GroupRow> rowsOfGroups(const QList<EntryGroup>& groups);
    // Where those rows stand one after another; -1 when they do not.
    int indexOfRows(const QList<GroupRow>& rows) const;
    static bool cellShowsRow(const BaseCell* cell, const GroupRow& row);
    void moveAdWrapperCellToCorrectIndex();
    int adIndexForType(int adType) const;
    bool hasPrevPage() const;

    QString m_query;
    QString m_dataSourceTitle;
    bool m_showDistance = false;
    // The rows in display order, the ad row among them when it is shown. Every row but the ad
    // row is owned here; the ad row is owned by m_adWrapperCell.
    QList<BaseCell*> m_entryViews;
    std::unique_ptr<AdWrapperCell> m_adWrapperCell;
    std::unique_ptr<EmptyScrollViewCell> m_emptyView;
    std::unique_ptr<EntryDataSourcePageLoader> m_pageLoader;
};
