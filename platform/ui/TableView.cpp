/*
 * Shows sections of rows in a scroll view and keeps cells only for the rows in sight.
 * measureSections reads counts from the data source and heights from the delegate, and from them
 * derives each section's top, header height, row tops, bottom and the content height; it also
 * makes one header view per section. layoutSubviews measures again on first use or after a width
 * change, places the headers and tiles the cells. tileCells, also run on every scroll, hands the
 * cells of rows out of sight back to pools by reuse identifier and asks the data source for cells
 * for new rows. Selection is one optional index path, applied to cells as they appear.
 */
#include "TableView.h"

#include <QSet>

#include "Fonts.h"
#include "Label.h"
#include "PanGestureRecognizer.h"
#include "SectionIndexView.h"
#include "TableViewCell.h"
#include "TapGestureRecognizer.h"
#include "TextInput.h"

namespace ui {
namespace {

constexpr qreal kHeaderInset = 15;
constexpr qreal kHeaderFontSize = 14;
// Cells beyond this many in one pool are deleted instead of kept.
constexpr int kMaxReusableCellsPerIdentifier = 16;
const QColor kHeaderBackground(247, 247, 247);

} // namespace

// The default height when a delegate does not give one per row: the table's rowHeight.
qreal TableViewDelegate::tableViewHeightForRowAtIndexPath(TableView* tableView,
                                                          const IndexPath& /*indexPath*/) {
    return tableView->rowHeight();
}

TableView::TableView(const QRectF& frame)
    : ScrollView(frame)
    , m_indexView(new SectionIndexView([this](int index) { scrollToSectionIndexTitle(index); }))
    , m_tap(new TapGestureRecognizer([this] { handleTap(); })) {
    setBackgroundColor(Qt::white);
    // Touches still reach the views under a tap, so controls inside cells keep working.
    m_tap->setCancelsTouchesInView(false);
    // The table decides for both recognizers, which keeps them away from touches on the section
    // index.
    m_tap->setDelegate(this);
    addGestureRecognizer(m_tap);
    panGestureRecognizer()->setDelegate(this);
    // Starts hidden; tileCells narrows the rows for the index only while it shows.
    m_indexView->setHidden(true);
    addSubview(m_indexView);
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    m_delegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setRowHeight(qreal height) {
    m_rowHeight = height;
    // A full reload rather than a relayout, since the row heights are computed in measureSections.
    reloadData();
}

void TableView::setSeparatorsVisible(bool visible) {
    m_separatorsVisible = visible;
    for (TableViewCell* cell : std::as_const(m_visibleCells))
        cell->setSeparatorVisible(visible);
}

int TableView::numberOfRowsInSection(int section) const {
    // Any section out of range counts 0 rows.
    return section >= 0 && section < m_sections.size() ? int(m_sections.at(section).rowTops.size()) : 0;
}

// Every visible cell goes back to the pools, so the data source is asked again for each row in
// sight.
void TableView::reloadData() {
    for (TableViewCell* cell : std::as_const(m_visibleCells))
        recycle(cell);
    m_visibleCells.clear();
    // Set before measuring, so layoutSubviews does not reload a second time.
    m_loaded = true;
    measureSections();
    m_indexView->setTitles(m_dataSource ? m_dataSource->sectionIndexTitlesForTableView(this) : QStringList());
    // A selection whose row no longer exists is dropped; a vanished section counts 0 rows, so it
    // is dropped too.
    if (m_selected && m_selected->row >= numberOfRowsInSection(m_selected->section))
        m_selected.reset();
    setNeedsLayout();
}

void TableView::reloadRowHeights() {
    // Keeps the cells; they get their new frames at the next layout.
    measureSections();
    setNeedsLayout();
}

void TableView::measureSections() {
    // Recorded so layoutSubviews measures again once the width changes.
    m_measuredWidth = bounds().width();
    // Header views are thrown away and remade at every measure.
    qDeleteAll(m_headers);
    m_headers.clear();
    m_sections.clear();
    const int sections = m_dataSource ? qMax(0, m_dataSource->numberOfSectionsInTableView(this)) : 0;
    qreal y = 0;
    for (int section = 0; section < sections; ++section) {
        Section measured;
        measured.top = y;
        const QString title = m_dataSource->tableViewTitleForHeaderInSection(this, section);
        // An untitled section gets a header of height 0, hidden but still made, so m_headers stays
        // indexed by section.
        measured.headerHeight = title.isEmpty() ? 0 : kDefaultSectionHeaderHeight;
        auto* header = new View;
        header->setBackgroundColor(kHeaderBackground);
        auto* label = new Label(QRectF(kHeaderInset, 0, 0, measured.headerHeight));
        label->setFont(Fonts::font(Fonts::Weight::Semibold, kHeaderFontSize));
        label->setText(title);
        label->setAutoresizingMask(FlexibleWidth);
        header->addSubview(label);
        header->setHidden(title.isEmpty());
        addSubview(header);
        m_headers.append(header);
        // With a header height h and rows of 44: the rows start at h and h + 44, the bottom is h +
        // 88, and that is the next section's top.
        y += measured.headerHeight;
        const int rows = qMax(0, m_dataSource->tableViewNumberOfRowsInSection(this, section));
        for (int row = 0; row < rows; ++row) {
            const qreal height =
                m_delegate ? m_delegate->tableViewHeightForRowAtIndexPath(this, {section, row}) : m_rowHeight;
            measured.rowTops.append(y);
            measured.rowHeights.append(height);
            y += height;
        }
        measured.bottom = y;
        m_sections.append(measured);
    }
    setContentSize(QSizeF(bounds().width(), y));
}

QRectF TableView::rectForRowAtIndexPath(const IndexPath& indexPath) const {
    // An index path out of range gives an empty rect.
    if (indexPath.row < 0 || indexPath.row >= numberOfRowsInSection(indexPath.section))
        return {};
    const Section& section = m_sections.at(indexPath.section);
    return QRectF(0, section.rowTops.at(indexPath.row), bounds().width(),
                  section.rowHeights.at(indexPath.row));
}

QRectF TableView::rectForHeaderInSection(int section) const {
    if (section < 0 || section >= m_sections.size())
        return {};
    return QRectF(0, m_sections.at(section).top, bounds().width(), m_sections.at(section).headerHeight);
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(const QPointF& point) const {
    for (int section = 0; section < m_sections.size(); ++section) {
        const Section& measured = m_sections.at(section);
        // Ranges are half-open, so a point on a boundary belongs to the lower row, and a point in
        // a header matches no row.
        if (point.y() < measured.top || point.y() >= measured.bottom)
            continue;
        for (int row = 0; row < measured.rowTops.size(); ++row) {
            if (point.y() >= measured.rowTops.at(row) &&
                point.y() < measured.rowTops.at(row) + measured.rowHeights.at(row))
                return IndexPath{section, row};
        }
    }
    return std::nullopt;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell* cell) const {
    // Only rows that have a cell are searched; a cell out of sight gives no index path.
    for (auto it = m_visibleCells.cbegin(); it != m_visibleCells.cend(); ++it) {
        if (it.value() == cell)
            return it.key();
    }
    return std::nullopt;
}

// The row of the cell that holds the input that edits.
std::optional<IndexPath> TableView::indexPathForEditingCell() const {
    for (const View* above = TextInput::firstResponder(); above; above = above->superview()) {
        // The view just under the table is taken as the cell; a view that is not a cell casts to
        // nullptr, which matches no visible cell.
        if (above->superview() == this)
            return indexPathForCell(qobject_cast<const TableViewCell*>(above));
    }
    return std::nullopt;
}

TableViewCell* TableView::cellForRowAtIndexPath(const IndexPath& indexPath) const {
    return m_visibleCells.value(indexPath);
}

QList<TableViewCell*> TableView::visibleCells() const {
    return m_visibleCells.values();
}

Label* TableView::headerLabelForSection(int section) const {
    const View* header = m_headers.value(section);
    // The header's first subview is the label made in measureSections.
    return header ? qobject_cast<Label*>(header->subviews().value(0)) : nullptr;
}

TableViewCell* TableView::dequeueReusableCell(const QString& identifier) {
    QList<TableViewCell*>& pool = m_reusableCells[identifier];
    if (pool.isEmpty())
        return nullptr;
    // Last in, first out; the cell is reset before the data source fills it again.
    TableViewCell* cell = pool.takeLast();
    cell->prepareForReuse();
    return cell;
}

void TableView::recycle(TableViewCell* cell) {
    cell->setHidden(true);
    QList<TableViewCell*>& pool = m_reusableCells[cell->reuseIdentifier()];
    // A cell without an identifier is never pooled, and neither is one past the pool's limit.
    if (cell->reuseIdentifier().isEmpty() || pool.size() >= kMaxReusableCellsPerIdentifier)
        cell->deleteLater();
    else
        pool.append(cell);
}

void TableView::layoutSubviews() {
    if (!m_loaded)
        reloadData();
    else if (bounds().width() != m_measuredWidth)
        measureSections();
    // Only the content width follows the bounds; the height stays as measured.
    setContentSize(QSizeF(bounds().width(), contentSize().height()));
    for (int section = 0; section < m_headers.size(); ++section)
        m_headers.at(section)->setFrame(rectForHeaderInSection(section));
    tileCells();
}

void TableView::didScroll() {
    tileCells();
}

// Gives every row in sight a cell and hands the cells of rows out of sight back for reuse.
void TableView::tileCells() {
    // The part of the content in sight, in content coordinates.
    const QRectF visible(contentOffset(), bounds().size());
    QSet<IndexPath> wanted;
    for (int section = 0; section < m_sections.size(); ++section) {
        const Section& measured = m_sections.at(section);
        if (measured.bottom <= visible.top() || measured.top >= visible.bottom())
            continue;
        for (int row = 0; row < measured.rowTops.size(); ++row) {
            const qreal top = measured.rowTops.at(row);
            // Rows that only touch the visible edge are left out: with visible 100–500, a row at
            // 480–524 is wanted, one at 500–544 is not.
            if (top < visible.bottom() && top + measured.rowHeights.at(row) > visible.top())
                wanted.insert(IndexPath{section, row});
        }
    }
    // Out of sight, the row whose input edits keeps its cell, so that what is typed reaches the input.
    if (const std::optional<IndexPath> editing = indexPathForEditingCell())
        wanted.insert(*editing);
    // Erasing through the iterator keeps the loop valid while cells are removed.
    for (auto it = m_visibleCells.begin(); it != m_visibleCells.end();) {
        if (wanted.contains(it.key())) {
            ++it;
            continue;
        }
        recycle(it.value());
        it = m_visibleCells.erase(it);
    }
    // Rows leave room for the section index.
    const qreal indexWidth = m_indexView->isHidden() ? 0 : SectionIndexView::kWidth;
    for (const IndexPath& indexPath : std::as_const(wanted)) {
        TableViewCell* cell = m_visibleCells.value(indexPath);
        if (!cell && m_dataSource) {
            cell = m_dataSource->tableViewCellForRowAtIndexPath(this, indexPath);
            // A row the data source gives no cell for stays without one.
            if (!cell)
                continue;
            if (cell->superview() != this)
                insertSubview(cell, 0);
            connect(cell, &TableViewCell::accessoryButtonTapped, this, &TableView::handleAccessoryTap,
                    Qt::UniqueConnection);
            cell->setHidden(false);
            // A reused cell may carry the state of another row, so selection and separator are set
            // again.
            cell->setSelected(m_selected == indexPath);
            cell->setSeparatorVisible(m_separatorsVisible);
            m_visibleCells.insert(indexPath, cell);
        }
        // Cells already shown get their frames again too, since widths or heights may have
        // changed.
        if (cell)
            cell->setFrame(rectForRowAtIndexPath(indexPath).adjusted(0, 0, -indexWidth, 0));
    }
    // Placed at the current offset, so the index stays fixed in sight while the content scrolls
    // under it.
    m_indexView->setFrame(QRectF(bounds().width() - SectionIndexView::kWidth, contentOffset().y(),
                                 SectionIndexView::kWidth, bounds().height()));
    bringSubviewToFront(m_indexView);
}

void TableView::selectRowAtIndexPath(const IndexPath& indexPath, bool animated) {
    if (m_selected)
        deselectRowAtIndexPath(*m_selected, animated);
    m_selected = indexPath;
    // The selection is stored even for a row without a cell; tileCells applies it once a cell
    // comes.
    if (TableViewCell* cell = cellForRowAtIndexPath(indexPath))
        cell->setSelected(true, animated);
}

void TableView::deselectRowAtIndexPath(const IndexPath& indexPath, bool animated) {
    // Deselecting any row other than the selected one does nothing.
    if (m_selected != indexPath)
        return;
    m_selected.reset();
    if (TableViewCell* cell = cellForRowAtIndexPath(indexPath))
        cell->setSelected(false, animated);
}

void TableView::scrollToRowAtIndexPath(const IndexPath& indexPath, bool animated) {
    // Row 0 scrolls to the section's header so the title shows; the top is then held between the
    // minimum and maximum offsets.
    const qreal top = indexPath.row == 0 ? rectForHeaderInSection(indexPath.section).top()
                                         : rectForRowAtIndexPath(indexPath).top();
    const qreal y = qBound(minimumContentOffset().y(), top, maximumContentOffset().y());
    setContentOffset(QPointF(contentOffset().x(), y), animated);
}

void TableView::scrollToSectionIndexTitle(int index) {
    const QStringList titles = m_indexView->titles();
    if (!m_dataSource || index < 0 || index >= titles.size())
        return;
    const int section = m_dataSource->tableViewSectionForSectionIndexTitle(this, titles.at(index), index);
    // A section the data source names out of range is ignored.
    if (section >= 0 && section < m_sections.size())
        scrollToRowAtIndexPath(IndexPath{section, 0}, false);
}

bool TableView::gestureRecognizerShouldReceiveTouch(GestureRecognizer* /*recognizer*/, const Touch& touch) {
    // Touches on the section index never reach the tap and pan recognizers.
    return touch.view() != m_indexView;
}

void TableView::handleTap() {
    const std::optional<IndexPath> indexPath = indexPathForRowAtPoint(m_tap->locationInView(this));
    if (!indexPath || !m_allowsSelection)
        return;
    TableViewCell* cell = cellForRowAtIndexPath(*indexPath);
    // A row without a cell can still be selected; only a cell that refuses selection stops it.
    if (cell && !cell->isSelectable())
        return;
    selectRowAtIndexPath(*indexPath, false);
    if (m_delegate)
        m_delegate->tableViewDidSelectRowAtIndexPath(this, *indexPath);
}

void TableView::handleAccessoryTap() {
    // The sender is the cell whose accessory was tapped; a cell out of sight gives no index path.
    const std::optional<IndexPath> indexPath = indexPathForCell(qobject_cast<TableViewCell*>(sender()));
    if (indexPath && m_delegate)
        m_delegate->tableViewAccessoryButtonTappedForRowWithIndexPath(this, *indexPath);
}

} // namespace ui
