/*
 * Drives the drop-down suggestion list. setSuggestionItems stores the items and measures each row
 * with a hidden cell. It then sizes the view to the delegate's target frame, clears the highlight,
 * reloads the table and filters the keys of the focused text field. The view is the table's data
 * source and delegate, answering from m_items and m_rowHeights, and it forwards picks, accessory
 * taps and drags to its own delegate. The table's selected row stands for the keyboard highlight.
 */
#include "QVSuggestionsView.h"

#include <numeric>

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/foundation/Exception.h"
#include "platform/ui/Label.h"

namespace {

const QString kCellIdentifier = QStringLiteral("SuggestionsViewCell");
constexpr qreal kCornerRadius = 8;
// Above and below a row's text.
constexpr qreal kRowTextMargin = 8;

} // namespace

QVSuggestionsView::QVSuggestionsView() {
    setCornerRadius(kCornerRadius);
    setBackgroundColor(Qt::white);
    configureTable();
    // configureTable must run first, since setFrame also resizes m_table; the zero frame keeps the
    // view hidden until it has items.
    setFrame(QRectF());
}

QVSuggestionsView::QVSuggestionsView(QVSuggestionsViewDelegate* delegate)
    : QVSuggestionsView() {
    setDelegate(delegate);
}

void QVSuggestionsView::configureTable() {
    m_table = new ui::TableView;
    m_table->setBackgroundColor(QColor());
    m_table->setBounces(false);
    m_table->setCornerRadius(kCornerRadius);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    addSubview(m_table);
}

void QVSuggestionsView::setDelegate(QVSuggestionsViewDelegate* delegate) {
    m_delegate = delegate;
    if (delegate)
        assertDelegate();
}

void QVSuggestionsView::setSuggestionItems(const Items& items) {
    m_items = items;
    adjustSize();
    // The check runs for an empty list too, after the items are already stored and the frame set.
    assertDelegate();
    // The old highlight is dropped before the reload, so no selected index outlives the list it
    // pointed into.
    highlightRow(-1);
    m_table->reloadData();
    // With items, the focused text field's keys are watched; an empty list releases the field.
    takeKeysOf(m_items.isEmpty() ? nullptr : qobject_cast<ui::TextField*>(ui::TextInput::firstResponder()));
}

void QVSuggestionsView::adjustSize() {
    if (m_items.isEmpty()) {
        setFrame(QRectF());
        return;
    }
    const QRectF target = m_delegate ? m_delegate->targetFrameForSuggestionsView(this) : QRectF();
    measureRows(target.width());
    const qreal rowsHeight = std::accumulate(m_rowHeights.cbegin(), m_rowHeights.cend(), qreal(0));
    // As tall as the rows, but no taller than the target: rows of 40, 40 and 56 in a 100-high
    // target give 100, and the table scrolls the rest.
    setFrame(QRectF(target.topLeft(), QSizeF(target.width(), qMin(rowsHeight, target.height()))));
}

void QVSuggestionsView::measureRows(qreal width) {
    if (!m_measuringCell)
        m_measuringCell.reset(createCellWithReuseIdentifier(kCellIdentifier));
    // The width matches the list, so the label wraps as it will on screen.
    m_measuringCell->setFrame(QRectF(0, 0, width, kRowHeight));
    m_rowHeights.clear();
    for (int row = 0; row < m_items.size(); ++row) {
        showItemInCell(row, m_measuringCell.get());
        m_measuringCell->layoutSubviews();
        const ui::Label* text = m_measuringCell->textLabel();
        const qreal textHeight = text->sizeThatFits({text->frame().width(), 0}).height();
        // The text plus 8 above and below, but never under 40: a 30-high text gives 46, a 20-high
        // one gives 40.
        m_rowHeights.append(qMax(kRowHeight, textHeight + 2 * kRowTextMargin));
    }
}

void QVSuggestionsView::assertDelegate() const {
    if (!m_delegate)
        throw foundation::Exception(QStringLiteral("QVSuggestionsViewNoDelegate"),
                                    QStringLiteral("Delegate needs to be set before being displayed."));
}

void QVSuggestionsView::setFrame(const QRectF& frame) {
    ui::View::setFrame(frame);
    m_table->setFrame(QRectF(QPointF(0, 0), frame.size()));
}

int QVSuggestionsView::tableViewNumberOfRowsInSection(ui::TableView* /*tableView*/, int /*section*/) {
    return int(m_items.size());
}

qreal QVSuggestionsView::tableViewHeightForRowAtIndexPath(ui::TableView* /*tableView*/,
                                                          const ui::IndexPath& indexPath) {
    // Rows not yet measured fall back to the one-line height.
    return m_rowHeights.value(indexPath.row, kRowHeight);
}

ui::TableViewCell* QVSuggestionsView::createCellWithReuseIdentifier(const QString& identifier) {
    auto* cell = new ui::TableViewCell(ui::TableViewCellStyle::Default, identifier);
    cell->setBackgroundColor(QColor());
    cell->setCornerRadius(kCornerRadius);
    cell->textLabel()->setNumberOfLines(0);
    cell->textLabel()->setLineBreakMode(ui::LineBreakMode::WordWrap);
    return cell;
}

void QVSuggestionsView::showItemInCell(int row, ui::TableViewCell* cell) {
    cell->textLabel()->setText(m_items.at(row)->suggestionText());
    cell->setAccessoryType(m_delegate ? m_delegate->suggestionAccessoryType(this)
                                      : ui::TableViewCellAccessory::None);
}

ui::TableViewCell* QVSuggestionsView::tableViewCellForRowAtIndexPath(ui::TableView* tableView,
                                                                     const ui::IndexPath& indexPath) {
    ui::TableViewCell* cell = tableView->dequeueReusableCell(kCellIdentifier);
    if (!cell)
        cell = createCellWithReuseIdentifier(kCellIdentifier);
    showItemInCell(indexPath.row, cell);
    return cell;
}

void QVSuggestionsView::tableViewDidSelectRowAtIndexPath(ui::TableView* tableView,
                                                         const ui::IndexPath& indexPath) {
    tableView->deselectRowAtIndexPath(indexPath, true);
    // The bounds check guards against a row index left over from an earlier list.
    if (m_delegate && indexPath.row < m_items.size())
        m_delegate->suggestionsViewPickedSuggestion(this, m_items.at(indexPath.row));
}

void QVSuggestionsView::tableViewAccessoryButtonTappedForRowWithIndexPath(ui::TableView* /*tableView*/,
                                                                          const ui::IndexPath& indexPath) {
    if (m_delegate && indexPath.row < m_items.size())
        m_delegate->suggestionsViewPickedSuggestionAccessory(this, m_items.at(indexPath.row));
}

void QVSuggestionsView::scrollViewWillBeginDragging(ui::ScrollView* /*scrollView*/) {
    if (m_delegate)
        m_delegate->suggestionsViewWillBeginDragging(this);
}

void QVSuggestionsView::takeKeysOf(ui::TextField* field) {
    // The same field again is left alone, so the filter is never installed twice.
    if (field == m_keySource)
        return;
    if (m_keySource)
        m_keySource->lineEdit()->removeEventFilter(this);
    m_keySource = field;
    if (field)
        field->lineEdit()->installEventFilter(this);
}

bool QVSuggestionsView::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the key, so the field does not see it.
    if (event->type() == QEvent::KeyPress && m_keySource && watched == m_keySource->lineEdit())
        return handleKey(static_cast<QKeyEvent*>(event)->key());
    return ui::View::eventFilter(watched, event);
}

bool QVSuggestionsView::handleKey(int key) {
    const std::optional<ui::IndexPath> highlighted = m_table->indexPathForSelectedRow();
    const int row = highlighted ? highlighted->row : -1;
    switch (key) {
    case Qt::Key_Down:
        // Down stops at the last row, and with no highlight (-1) it goes to row 0. Up from row 0
        // gives -1, which clears the highlight.
        highlightRow(qMin(row + 1, int(m_items.size()) - 1));
        return true;
    case Qt::Key_Up:
        highlightRow(row - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!highlighted)
            return false;
        // Acts as a tap on the row, so the delegate hears the same pick.
        tableViewDidSelectRowAtIndexPath(m_table, *highlighted);
        return true;
    case Qt::Key_Escape:
        setSuggestionItems({});
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Returns false, so the field still gets Tab and focus moves on.
        setSuggestionItems({});
        return false;
    default:
        return false;
    }
}

void QVSuggestionsView::highlightRow(int row) {
    if (const std::optional<ui::IndexPath> highlighted = m_table->indexPathForSelectedRow())
        m_table->deselectRowAtIndexPath(*highlighted, false);
    if (row < 0)
        return;
    m_table->selectRowAtIndexPath(ui::IndexPath{0, row}, false);
    scrollRowIntoView(row);
}

// Scrolls no further than it takes to show the whole row.
void QVSuggestionsView::scrollRowIntoView(int row) {
    const QRectF rowRect = m_table->rectForRowAtIndexPath(ui::IndexPath{0, row});
    const QRectF shown = m_table->bounds();
    QPointF offset = m_table->contentOffset();
    // Example: with 200 points shown from offset 0, a row spanning 240 to 280 sets the offset to
    // 80, just showing its bottom; a row above the shown area scrolls to its top.
    if (rowRect.top() < shown.top())
        offset.setY(rowRect.top());
    else if (rowRect.bottom() > shown.bottom())
        offset.setY(rowRect.bottom() - shown.height());
    m_table->setContentOffset(offset);
}
