/*
 * Wraps one view in a margin. The wrapper takes the view's frame and autoresizing mask and stands
 * in the view's place among its superview's subviews. After that it passes each frame,
 * fitting-size query and layout pass through to its first subview, shrunk or grown by the insets.
 */
#include "WrapperView.h"

WrapperView::WrapperView(const QRectF& frame, const ui::EdgeInsets& insets)
    : ui::View(frame)
    , m_insets(insets) {}

ui::View* WrapperView::child() const {
    const QList<ui::View*> views = subviews();
    return views.isEmpty() ? nullptr : views.first();
}

WrapperView* WrapperView::wrapView(ui::View* view, const ui::EdgeInsets& insets) {
    // The wrapper copies the view's frame and mask so the stacking code sizes it as it did the
    // view; the child is moved inside the insets only by the wrapper's own setFrame.
    auto* wrapper = new WrapperView(view->frame(), insets);
    wrapper->setAutoresizingMask(view->autoresizingMask());
    wrapper->addSubview(view);
    return wrapper;
}

WrapperView* WrapperView::wrapAndReplaceView(ui::View* view, const ui::EdgeInsets& insets) {
    ui::View* superview = view->superview();
    if (!superview)
        return wrapView(view, insets);
    // The index is read before the view leaves its superview, so inserting the wrapper at it keeps
    // the order: a view third among five gives a wrapper third among five.
    const int index = int(superview->subviews().indexOf(view));
    view->removeFromSuperview();
    WrapperView* wrapper = wrapView(view, insets);
    superview->insertSubview(wrapper, index);
    return wrapper;
}

QList<WrapperView*> WrapperView::wrapAndReplaceViews(const QList<ui::View*>& views,
                                                     const ui::EdgeInsets& insets,
                                                     const QList<ui::View*>& excludeViews) {
    QList<WrapperView*> wrappers;
    for (ui::View* view : views) {
        if (!excludeViews.contains(view))
            wrappers.append(wrapAndReplaceView(view, insets));
    }
    return wrappers;
}

void WrapperView::setFrame(const QRectF& frame) {
    ui::View::setFrame(frame);
    // Example: a 300 by 100 frame with insets of 10 all round gives the child (10, 10, 280, 80) in
    // the wrapper's coordinates.
    if (ui::View* view = child())
        view->setFrame(QRectF(m_insets.left, m_insets.top, frame.width() - m_insets.horizontal(),
                              frame.height() - m_insets.vertical()));
}

QSizeF WrapperView::sizeThatFits(const QSizeF& size) const {
    const QSizeF margins(m_insets.horizontal(), m_insets.vertical());
    const ui::View* view = child();
    if (!view)
        return margins;
    return view->sizeThatFits(size - margins) + margins;
}

void WrapperView::layoutSubviews() {
    // Only lets the child arrange its own subviews; the child's frame is not touched here, since
    // setFrame already placed it.
    if (ui::View* view = child())
        view->layoutSubviews();
}
