/*
 * Finds the next text input for Tab. Stops are the reachable inputs outside scroll views plus each
 * scroll view that holds reachable inputs, sorted by their place in the window. From the current
 * input, the search first looks for a later input in its own scroll view; failing that it takes
 * the next stop, and a scroll view stop is searched from the start of its content. Searching
 * scrolls the view a page at a time, so a table makes rows for content out of sight, and puts the
 * offset back when nothing is found.
 */
#include "TabOrder.h"

#include <algorithm>
#include <utility>

#include "ScrollView.h"
#include "TableViewCell.h"
#include "TextInput.h"
#include "Window.h"

namespace ui {
namespace {

QRectF rectIn(const View* view, const View* other) {
    return view->convertRect(view->bounds(), other);
}

// What is scrolled into sight for the input: the table row that holds it, else the input.
QRectF revealedRect(const TextInput* input, const ScrollView* scrollView) {
    // Walks up only as far as the scroll view, so the nearest enclosing table cell wins.
    for (const View* above = input; above && above != scrollView; above = above->superview()) {
        if (qobject_cast<const TableViewCell*>(above))
            return rectIn(above, scrollView);
    }
    return rectIn(input, scrollView);
}

} // namespace

TabOrder::TabOrder(Window& window, bool forwards)
    : m_window(window)
    , m_forwards(forwards) {}

TextInput* TabOrder::inputAfter(TextInput* current) {
    View* leaving = current;
    // With no current input, or one outside scroll views, the search starts from the stops.
    if (ScrollView* scrollView = current ? ScrollView::holding(current) : nullptr) {
        // The next input inside the same scroll view wins before anything outside it.
        if (TextInput* next = inputInScrollView(scrollView, rectIn(current, scrollView)))
            return next;
        // Nothing follows inside the scroll view, so Tab leaves it as a whole and the scroll view
        // is looked up among the stops.
        leaving = scrollView;
    }
    const QList<View*> stops = this->stops();
    if (stops.isEmpty())
        return nullptr;
    // From none (-1), the first.
    View* stop = stops.at((stops.indexOf(leaving) + 1) % stops.size());
    if (auto* scrollView = qobject_cast<ScrollView*>(stop))
        return inputInScrollView(scrollView, std::nullopt);
    return qobject_cast<TextInput*>(stop);
}

QList<TextInput*> TabOrder::reachableInputs() const {
    QList<TextInput*> inputs = m_window.findChildren<TextInput*>();
    inputs.removeIf([this](TextInput* input) { return !reachesOnceInSight(input); });
    return inputs;
}

// An input that a touch cannot reach while in sight stays out; only a visible, enabled input whose
// centre lies outside its reachable scroll view's bounds counts as reachable once scrolled to.
bool TabOrder::reachesOnceInSight(TextInput* input) const {
    if (m_window.reachesByTouch(input))
        return true;
    ScrollView* scrollView = ScrollView::holding(input);
    if (!scrollView || !input->isVisible() || !input->isEnabled())
        return false;
    const bool outOfSight = !scrollView->bounds().contains(rectIn(input, scrollView).center());
    return outOfSight && m_window.reachesByTouch(scrollView);
}

QList<View*> TabOrder::stops() const {
    QList<View*> stops;
    for (TextInput* input : reachableInputs()) {
        View* stop = ScrollView::holding(input);
        if (!stop)
            stop = input;
        // Inputs of one scroll view collapse into a single stop, at the place of the scroll view.
        if (!stops.contains(stop))
            stops.append(stop);
    }
    // stable_sort keeps discovery order for stops at the same rounded place.
    std::stable_sort(stops.begin(), stops.end(), [this](const View* a, const View* b) {
        return comesBefore(rectIn(a, nullptr), rectIn(b, nullptr));
    });
    return stops;
}

TextInput* TabOrder::inputInScrollView(ScrollView* scrollView, const std::optional<QRectF>& after) {
    // Remembered so the scroll view can go back here when nothing is found.
    const QPointF shown = scrollView->contentOffset();
    // Round to the first input, the start of the content shows; moving on, the least scroll does.
    const QPointF from = after ? shown : contentStart(scrollView);
    scroll(scrollView, from);
    // Each pass relays out first, so a table has made the cells for what just came into sight
    // before they are searched.
    do {
        scrollView->layoutIfNeeded();
        if (TextInput* input = firstReachableAfter(scrollView, after)) {
            // offsetShowingRect starts from the start offset, so the least scroll from there shows
            // the row or input.
            scroll(scrollView, scrollView->offsetShowingRect(revealedRect(input, scrollView), from));
            return input;
        }
    } while (turnPage(scrollView));
    scroll(scrollView, shown);
    return nullptr;
}

TextInput* TabOrder::firstReachableAfter(ScrollView* scrollView, const std::optional<QRectF>& after) const {
    TextInput* first = nullptr;
    QRectF firstRect;
    for (TextInput* input : reachableInputs()) {
        if (ScrollView::holding(input) != scrollView)
            continue;
        const QRectF rect = rectIn(input, scrollView);
        // Skips inputs not strictly after the rect, and inputs not strictly before the best so
        // far; of two at the same place the first found stays.
        if ((after && !comesBefore(*after, rect)) || (first && !comesBefore(rect, firstRect)))
            continue;
        first = input;
        firstRect = rect;
    }
    return first;
}

bool TabOrder::turnPage(ScrollView* scrollView) {
    const QPointF offset = scrollView->contentOffset();
    const qreal page = scrollView->bounds().height();
    // With height 400, offset 0 and maximum 600, forwards gives 400, then 600, then 600 again,
    // which ends the paging.
    const qreal y = m_forwards ? qMin(offset.y() + page, scrollView->maximumContentOffset().y())
                               : qMax(offset.y() - page, scrollView->minimumContentOffset().y());
    const QPointF turned(offset.x(), y);
    if (turned == offset)
        return false;
    scroll(scrollView, turned);
    return true;
}

void TabOrder::scroll(ScrollView* scrollView, const QPointF& offset) {
    // An unchanged offset ends no editing.
    if (offset == scrollView->contentOffset())
        return;
    m_window.endEditing(true);
    scrollView->setContentOffset(offset);
    scrollView->layoutIfNeeded();
}

QPointF TabOrder::contentStart(const ScrollView* scrollView) const {
    const qreal y =
        m_forwards ? scrollView->minimumContentOffset().y() : scrollView->maximumContentOffset().y();
    return {scrollView->contentOffset().x(), y};
}

bool TabOrder::comesBefore(const QRectF& a, const QRectF& b) const {
    const auto place = [](const QRectF& rect) {
        // Rounding puts tops of 9.6 and 10.4 in one line at 10, where the left edges then decide.
        return std::pair(qRound(rect.top()), qRound(rect.left()));
    };
    // Backwards swaps the arguments, which reverses the whole order.
    return m_forwards ? place(a) < place(b) : place(b) < place(a);
}

} // namespace ui
