/*
 * A vertical list that stacks a data source's cells in a content view inside a scroll view, with a
 * pull-to-update helper and progress views around the content. reloadData swaps the content view's
 * rows for the source's cells, or its empty view, and asks for layout. The list is every cell's
 * delegate and forwards taps, disclosure taps, reloads and newly visible cells to its own
 * delegate. configure must run before scrolling or layout, since those use the helper it makes.
 */
#include "BaseCellScrollView.h"

#include <QWheelEvent>

#include "platform/ui/NibRegistry.h"

#include "app/lists/BaseCell.h"
#include "app/lists/PullUpdateHelper.h"
#include "app/lists/UpdateProgressView.h"
#include "app/style/DesignElements.h"
#include "lib/QVView.h"

namespace {

constexpr QSizeF kListInterfaceSize{320, 416};
constexpr double kProgressViewHeight = 60;

} // namespace

BaseCellScrollView* BaseCellScrollView::loadInstanceFromNib() {
    // The builder is registered on the first call only; a local static's initialiser runs once,
    // even across threads.
    static const bool registered = [] {
        ui::NibRegistry::registerBuilder(kNibName, [] { return buildFromInterface(); });
        return true;
    }();
    Q_UNUSED(registered);
    // Returns null if the loaded view is not a BaseCellScrollView.
    return qobject_cast<BaseCellScrollView*>(QVView::loadFromNibNamed(kNibName));
}

// The interface file: a scroll view filling the list, the content view at its top and the two
// progress views inside it.
BaseCellScrollView* BaseCellScrollView::buildFromInterface() {
    // Built at the fixed 320×416 interface size; the autoresizing masks then follow the real
    // frame.
    auto* list = new BaseCellScrollView(QRectF(QPointF(0, 0), kListInterfaceSize));
    list->m_scrollView = new ui::ScrollView(list->bounds());
    list->m_scrollView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    list->m_scrollView->setAlwaysBounceVertical(true);
    list->addSubview(list->m_scrollView);
    const double width = kListInterfaceSize.width();
    // The content starts with no height; layout sets it to the rows' total.
    list->m_scrollContentView = new ui::View(QRectF(0, 0, width, 0));
    list->m_scrollContentView->setAutoresizingMask(ui::FlexibleWidth);
    // The top progress view sits 60 points above the content's origin, outside the scrolled area.
    list->m_pullTop = new UpdateProgressView(QRectF(0, -kProgressViewHeight, width, kProgressViewHeight));
    list->m_pullBottom = new UpdateProgressView(QRectF(0, 0, width, kProgressViewHeight));
    for (ui::View* view : {list->m_scrollContentView.data(), static_cast<ui::View*>(list->m_pullTop.data()),
                           static_cast<ui::View*>(list->m_pullBottom.data())}) {
        view->setAutoresizingMask(ui::FlexibleWidth);
        list->m_scrollView->addSubview(view);
    }
    // Runs configure, which needs the scroll view made above.
    list->awakeFromNib();
    return list;
}

BaseCellScrollView::BaseCellScrollView(const QRectF& frame)
    : ui::View(frame) {}

BaseCellScrollView::~BaseCellScrollView() {
    // Skipped when the content view was never made or is already gone.
    if (m_scrollContentView)
        removeOldSubviews();
}

BaseCellScrollView* BaseCellScrollView::awakeAfterUsingCoder() {
    // A placeholder from an interface file is swapped for a freshly built instance; any other list
    // keeps itself.
    return isEmptyPlaceHolder() ? QVView::takePlaceOf(loadInstanceFromNib(), *this) : this;
}

void BaseCellScrollView::awakeFromNib() {
    configure();
}

void BaseCellScrollView::configure() {
    setBackgroundColor(DesignElements::backgroundGreyColor());
    m_scrollView->setDelegate(this);
    // The filter routes the scroll view's wheel events to eventFilter below.
    m_scrollView->installEventFilter(this);
    // Cleared, so after configuring every cell counts as not yet seen.
    m_alreadyNotifiedRefs.clear();
    m_pullUpdateHelper = new PullUpdateHelper(this);
}

void BaseCellScrollView::setDataSource(std::shared_ptr<BaseCellScrollViewDataSource> dataSource) {
    // The source is only stored here; the rows change on the next reloadData.
    m_dataSource = std::move(dataSource);
}

void BaseCellScrollView::reloadData() {
    removeOldSubviews();
    addNewSubviewsFromDataSource();
    setNeedsLayout();
    // The delegate is told after the new rows are in place and layout is requested, not after the
    // layout itself.
    if (m_delegate)
        m_delegate->didReloadDataFromBaseCellScrollView(this);
}

// The rows belong to the data source, which takes them back.
void BaseCellScrollView::removeOldSubviews() {
    for (ui::View* view : m_scrollContentView->subviews())
        view->removeFromSuperview();
}

void BaseCellScrollView::addNewSubviewsFromDataSource() {
    if (!m_dataSource)
        return;
    const int count = m_dataSource->entryViewCount();
    // With no entries, the empty view, if the source gives one, is the only row and gets no cell
    // delegate.
    if (count == 0) {
        if (ui::View* emptyView = m_dataSource->emptyView())
            m_scrollContentView->addSubview(emptyView);
        return;
    }
    for (int index = 0; index < count; ++index) {
        BaseCell* cell = m_dataSource->entryViewAtIndex(index);
        // This makes the list every cell's delegate, so cell taps arrive in onDisclosureButton and
        // onCellTouched below.
        cell->setDelegate(this);
        m_scrollContentView->addSubview(cell);
    }
}

void BaseCellScrollView::onDisclosureButton(BaseCell* cell) {
    if (m_delegate)
        m_delegate->baseCellScrollViewDidTapDisclosureForCell(this, cell);
}

void BaseCellScrollView::onCellTouched(BaseCell* cell) {
    if (m_delegate)
        m_delegate->baseCellScrollViewDidTapCell(this, cell);
}

void BaseCellScrollView::scrollViewDidScroll(ui::ScrollView* /*scrollView*/) {
    m_pullUpdateHelper->scrollViewDidScroll();
    // Each move may bring cells into view, so visibility is checked on every scroll.
    fireRecentlyVisibleCells();
}

void BaseCellScrollView::scrollViewDidEndDragging(ui::ScrollView* /*scrollView*/, bool /*willDecelerate*/) {
    m_pullUpdateHelper->scrollViewDidEndDragging();
}

bool BaseCellScrollView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scrollView && event->type() == QEvent::Wheel) {
        const PullPosition end = endWheeledPast(*static_cast<QWheelEvent*>(event));
        // A turn past an end reaches the helper through its wheel method, not its drag method.
        if (end != PullPosition::NONE)
            m_pullUpdateHelper->scrollViewDidWheelPastEnd(end);
    }
    // The wheel event is only watched; the base filter still decides whether it is consumed.
    return ui::View::eventFilter(watched, event);
}

PullPosition BaseCellScrollView::endWheeledPast(const QWheelEvent& wheel) const {
    const int turn = wheel.angleDelta().y();
    const double offset = m_scrollView->contentOffset().y();
    // A turn up at or above the top offset is TOP, and a turn down at or below the bottom offset
    // is BOTTOM. A zero turn, or one inside the range, is NONE.
    if (turn > 0 && offset <= m_scrollView->minimumContentOffset().y())
        return PullPosition::TOP;
    if (turn < 0 && offset >= m_scrollView->maximumContentOffset().y())
        return PullPosition::BOTTOM;
    return PullPosition::NONE;
}

double BaseCellScrollView::maxScrollContentY() const {
    // The content's bottom edge, never below 0.
    return qMax(0.0, m_scrollContentView->frame().bottom());
}

void BaseCellScrollView::setScrollContentHeight(double height) {
    // Keeps the content width and changes only the height.
    m_scrollView->setContentSize(QSizeF(m_scrollView->contentSize().width(), height));
}

void BaseCellScrollView::layoutSubviews() {
    // Layout before the interface is built does nothing.
    if (!m_scrollView)
        return;
    // Order matters: rows first, then the content size from their total, then the helper's views
    // against it, then visibility on the new frames.
    layoutScrollContentVertically();
    setScrollContentHeight(maxScrollContentY());
    m_pullUpdateHelper->layoutAndConfigure();
    fireRecentlyVisibleCells();
}

void BaseCellScrollView::layoutScrollContentVertically() {
    if (m_dataSource && m_dataSource->entryViewCount() != 0)
        layoutListContent();
    else
        layoutEmptyList();
}

// Rows stacked without gaps at the list's width, each as tall as it wants; hidden rows take no space.
void BaseCellScrollView::layoutListContent() {
    double y = 0;
    const double width = frame().width();
    for (ui::View* view : m_scrollContentView->subviews()) {
        if (view->isHidden())
            continue;
        // The width is set first, so the row's own layout and sizeToFit work at the list's width.
        // For example, rows of 44, hidden and 60 land at y 0 and 44, giving a content height of
        // 104.
        view->setFrame(QRectF(view->frame().x(), view->frame().y(), width, view->frame().height()));
        view->layoutSubviews();
        view->sizeToFit();
        // Keeps x and moves the row to the running total.
        view->setFrame(QRectF(QPointF(view->frame().x(), y), view->frame().size()));
        y += view->frame().height();
    }
    const QRectF content = m_scrollContentView->frame();
    m_scrollContentView->setFrame(QRectF(content.x(), content.y(), content.width(), y));
}

// The empty view fills the visible list, which does not scroll beyond it.
void BaseCellScrollView::layoutEmptyList() {
    // Uses the list's own height, so the content is exactly one screen tall.
    const double height = frame().height();
    const QRectF content = m_scrollContentView->frame();
    // Every subview gets the full width and height.
    for (ui::View* view : m_scrollContentView->subviews())
        view->setFrame(QRectF(0, 0, content.width(), height));
    m_scrollContentView->setFrame(QRectF(content.x(), content.y(), content.width(), height));
}

// Tells the delegate of each cell that has come into view since it was last out of it.
void BaseCellScrollView::fireRecentlyVisibleCells() {
    const QRectF visibleBand = visibleBandOfContent();
    for (ui::View* view : m_scrollContentView->subviews()) {
        // Subviews that are not cells, such as the empty view, are skipped.
        auto* cell = qobject_cast<BaseCell*>(view);
        if (!cell)
            continue;
        if (!isVisibleInBand(cell, visibleBand)) {
            // A cell that leaves sight is forgotten, so it is reported again when it comes back.
            removeNotifiedState(cell);
        } else if (!isAlreadyNotified(cell)) {
            if (m_delegate)
                m_delegate->baseCellScrollViewCellBecameVisible(this, cell);
            // Marked even without a delegate, so a delegate set later hears only cells that newly
            // enter view.
            markAsNotified(cell);
        }
    }
}

// The part of the scroll view in sight, in the content view's coordinates.
QRectF BaseCellScrollView::visibleBandOfContent() const {
    const QRectF visible(QPointF(0, m_scrollView->contentOffset().y()), m_scrollView->frame().size());
    // Converted to content coordinates, which is where the cells' frames are.
    return m_scrollView->convertRect(visible, m_scrollContentView);
}

// A cell that touches either edge of the visible band counts as visible.
bool BaseCellScrollView::isVisibleInBand(const BaseCell* cell, const QRectF& band) {
    // For example, with a band of 100 to 516, a cell spanning 516 to 560 counts and one at 517 to
    // 560 does not.
    return !(cell->frame().top() > band.bottom() || cell->frame().bottom() < band.top());
}

void BaseCellScrollView::markAsNotified(BaseCell* cell) {
    // Held as a QPointer, so a destroyed cell's entry turns null instead of dangling.
    m_alreadyNotifiedRefs.append(cell);
}

bool BaseCellScrollView::isAlreadyNotified(const BaseCell* cell) const {
    return std::any_of(m_alreadyNotifiedRefs.cbegin(), m_alreadyNotifiedRefs.cend(),
                       [cell](const QPointer<BaseCell>& ref) { return ref.data() == cell; });
}

// Also forgets the cells that have gone.
void BaseCellScrollView::removeNotifiedState(const BaseCell* cell) {
    // Null entries are removed as well, so the list does not keep deleted cells.
    m_alreadyNotifiedRefs.removeIf(
        [cell](const QPointer<BaseCell>& ref) { return ref.isNull() || ref.data() == cell; });
}
