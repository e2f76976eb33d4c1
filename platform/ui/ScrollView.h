#pragma once

// A view whose content (its subviews, in content coordinates) is larger than itself and moves
// under a dragging finger: content size, offset (the bounds' origin), inset, bouncing past either
// end while dragging, paging, the mouse wheel, and a delegate told of scrolling and of the
// start and end of a drag. Offsets snap back into range, animated, when a drag ends.
// GUI thread only; the delegate is not owned.

#include "View.h"
#include "WeakDelegate.h"

namespace ui {

class PanGestureRecognizer;
class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* /*scrollView*/) {}
    virtual void scrollViewWillBeginDragging(ScrollView* /*scrollView*/) {}
    virtual void scrollViewDidEndDragging(ScrollView* /*scrollView*/, bool /*willDecelerate*/) {}
};

class ScrollView : public View {
    Q_OBJECT

public:
    static constexpr double kSnapSeconds = 0.3;

    explicit ScrollView(const QRectF& frame = {});

    // The nearest scroll view that holds the view; nullptr when none does.
    static ScrollView* holding(const View* view);

    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(const QSizeF& size);
    QPointF contentOffset() const { return bounds().topLeft(); }
    void setContentOffset(const QPointF& offset, bool animated = false);
    EdgeInsets contentInset() const { return m_contentInset; }
    void setContentInset(const EdgeInsets& inset) { m_contentInset = inset; }
    // The offsets that show no space beyond the content and its insets.
    QPointF minimumContentOffset() const;
    QPointF maximumContentOffset() const;
    // The offset nearest to `from` that shows the rect (content coordinates) whole, or its top left
    // where it is larger than the view, as far as the content goes.
    QPointF offsetShowingRect(const QRectF& rect, const QPointF& from) const;
    // Scrolls the least that shows the rect.
    void scrollRectToVisible(const QRectF& rect, bool animated);

    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    // Lets a drag move the content along that axis even when it fits the view.
    void setAlwaysBounceVertical(bool bounce) { m_alwaysBounceVertical = bounce; }
    void setAlwaysBounceHorizontal(bool bounce) { m_alwaysBounceHorizontal = bounce; }
    bool isPagingEnabled() const { return m_pagingEnabled; }
    void setPagingEnabled(bool enabled) { m_pagingEnabled = enabled; }
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    bool isDragging() const { return m_dragging; }

    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* delegate() const { return m_delegate.get(); }
    PanGestureRecognizer* panGestureRecognizer() const { return m_pan; }

protected:
    // Called after every change of the offset, before the delegate hears of it.
    virtual void didScroll() {}
    void wheelEvent(QWheelEvent* event) override;

private:
    void handlePan();
    void dragTo(const QPointF& rawOffset);
    void endDrag();
    QPointF restingOffset(const QPointF& offset) const;
    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
    static qreal rubberBand(qreal raw, qreal low, qreal high, bool bounces);

    QSizeF m_contentSize;
    EdgeInsets m_contentInset;
    bool m_bounces = true;
    bool m_alwaysBounceVertical = false;
    bool m_alwaysBounceHorizontal = false;
    bool m_pagingEnabled = false;
    bool m_scrollEnabled = true;
    bool m_dragging = false;
    QPointF m_dragStartOffset;
    PanGestureRecognizer* m_pan = nullptr;
    WeakDelegate<ScrollViewDelegate> m_delegate;
};

} // namespace ui
