#pragma once

// A scrolling list of rows in sections, asked of a data source: rows of a fixed height (or the
// delegate's, asked again when the table's width changes), section headers with titles, an index
// of section titles along the right edge, cells made or reused for the rows in sight (and kept for
// the row whose input edits, also out of sight, so that what is typed reaches it), selection by
// tapping and taps on accessory buttons reported to the delegate. GUI thread only; data source and
// delegate are not owned.

#include <optional>

#include <QHash>

#include "GestureRecognizer.h"
#include "IndexPath.h"
#include "ScrollView.h"

namespace ui {

class Label;
class SectionIndexView;
class TableView;
class TableViewCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSectionsInTableView(TableView* /*tableView*/) { return 1; }
    virtual int tableViewNumberOfRowsInSection(TableView* tableView, int section) = 0;
    // A new cell or one from dequeueReusableCell; the table takes it over.
    virtual TableViewCell* tableViewCellForRowAtIndexPath(TableView* tableView,
                                                          const IndexPath& indexPath) = 0;
    virtual QString tableViewTitleForHeaderInSection(TableView* /*tableView*/, int /*section*/) { return {}; }
    virtual QStringList sectionIndexTitlesForTableView(TableView* /*tableView*/) { return {}; }
    virtual int tableViewSectionForSectionIndexTitle(TableView* /*tableView*/, const QString& /*title*/,
                                                     int index) {
        return index;
    }
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // The table's row height unless answered otherwise.
    virtual qreal tableViewHeightForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath);
    virtual void tableViewDidSelectRowAtIndexPath(TableView* /*tableView*/, const IndexPath& /*indexPath*/) {}
    virtual void tableViewAccessoryButtonTappedForRowWithIndexPath(TableView* /*tableView*/,
                                                                   const IndexPath& /*indexPath*/) {}
};

class TableView : public ScrollView, public GestureRecognizerDelegate {
    Q_OBJECT

public:
    static constexpr qreal kDefaultRowHeight = 44;
    static constexpr qreal kDefaultSectionHeaderHeight = 22;

    explicit TableView(const QRectF& frame = {});

    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewDataSource* dataSource() const { return m_dataSource.get(); }
    // Also the scroll view's delegate.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* delegate() const { return m_delegate.get(); }

    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height);
    void setSeparatorsVisible(bool visible);
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }

    // Asks the data source again; cells are made at the next layout.
    void reloadData();
    // Asks the delegate for the rows' heights again and moves the rows to them, keeping the cells in
    // sight and what they hold. The table does so itself when its width changes.
    void reloadRowHeights();
    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfRowsInSection(int section) const;
    QRectF rectForRowAtIndexPath(const IndexPath& indexPath) const;
    QRectF rectForHeaderInSection(int section) const;
    std::optional<IndexPath> indexPathForRowAtPoint(const QPointF& point) const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell* cell) const;
    // The cell of a row in sight or of the row whose input edits, else nullptr.
    TableViewCell* cellForRowAtIndexPath(const IndexPath& indexPath) const;
    // The cells of the rows in sight and of the row whose input edits.
    QList<TableViewCell*> visibleCells() const;
    TableViewCell* dequeueReusableCell(const QString& identifier);
    Label* headerLabelForSection(int section) const;

    std::optional<IndexPath> indexPathForSelectedRow() const { return m_selected; }
    void selectRowAtIndexPath(const IndexPath& indexPath, bool animated);
    void deselectRowAtIndexPath(const IndexPath& indexPath, bool animated);
    // Puts the row (or, for row 0, its section's header) at the top, as far as the content allows.
    void scrollToRowAtIndexPath(const IndexPath& indexPath, bool animated);
    // Scrolls to the section the data source names for the index title.
    void scrollToSectionIndexTitle(int index);

    void layoutSubviews() override;
    bool gestureRecognizerShouldReceiveTouch(GestureRecognizer* recognizer, const Touch& touch) override;

protected:
    void didScroll() override;

private:
    struct Section {
        qreal top = 0;
        qreal headerHeight = 0;
        QList<qreal> rowTops;
        QList<qreal> rowHeights;
        qreal bottom = 0;
    };

    void measureSections();
    std::optional<IndexPath> indexPathForEditingCell() const;
    void tileCells();
    void recycle(TableViewCell* cell);
    void handleTap();
    void handleAccessoryTap();

    WeakDelegate<TableViewDataSource> m_dataSource;
    WeakDelegate<TableViewDelegate> m_delegate;
    qreal m_rowHeight = kDefaultRowHeight;
    bool m_separatorsVisible = true;
    bool m_allowsSelection = true;
    bool m_loaded = false;
    qreal m_measuredWidth = 0;
    QList<Section> m_sections;
    QList<View*> m_headers;
    QHash<IndexPath, TableViewCell*> m_visibleCells;
    QHash<QString, QList<TableViewCell*>> m_reusableCells;
    std::optional<IndexPath> m_selected;
    SectionIndexView* m_indexView = nullptr;
    GestureRecognizer* m_tap = nullptr;
};

} // namespace ui
