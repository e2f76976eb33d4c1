/*
 * Carries one touch at a time. began() records the view and window point, collects the recognisers
 * on that view and its superviews that accept the touch, and tells them and then the view. moved()
 * and ended() update the location and feed the recognisers before the view. Once a recogniser that
 * cancels touches in views has recognised, the view gets a single touchesCancelled and nothing
 * more for that touch. ended() and cancelled() both close through finish(), which resets the
 * recognisers. press, tap and drag build the same sequence from a hit test.
 */
#include "TouchRouter.h"

#include "GestureRecognizer.h"
#include "View.h"

namespace ui {

TouchRouter& TouchRouter::shared() {
    static TouchRouter router;
    return router;
}

void TouchRouter::began(View* view, const QPointF& windowPoint) {
    // A new touch while one is still active first cancels the old one, so no recogniser or view
    // ever sees two touches at once.
    if (m_active)
        cancelled();
    m_touch.m_view = view;
    m_touch.m_location = windowPoint;
    m_touch.m_previousLocation = windowPoint;
    m_active = true;
    m_cancelledInView = false;
    m_recognizers.clear();
    // The walk goes from the touched view outward, so the recognisers of the innermost view come
    // first in the list.
    for (View* holder = view; holder; holder = holder->superview()) {
        for (GestureRecognizer* recognizer : holder->gestureRecognizers()) {
            if (recognizer->receivesTouch(m_touch))
                m_recognizers.append(recognizer);
        }
    }
    for (const QPointer<GestureRecognizer>& recognizer : m_recognizers)
        recognizer->touchBegan(m_touch);
    if (m_touch.view())
        m_touch.view()->touchesBegan(m_touch);
}

void TouchRouter::moved(const QPointF& windowPoint) {
    if (!m_active)
        return;
    moveTo(windowPoint);
    // Entries are QPointers, which read null once a recogniser has been destroyed, so each one is
    // checked before use.
    for (const QPointer<GestureRecognizer>& recognizer : m_recognizers) {
        if (recognizer)
            recognizer->touchMoved(m_touch);
    }
    // The recognisers see the move first, so one that recognises on this very move cancels the
    // touch in the view before the view would get it.
    if (!cancelInViewIfTakenOver() && !m_cancelledInView && m_touch.view())
        m_touch.view()->touchesMoved(m_touch);
}

void TouchRouter::ended(const QPointF& windowPoint) {
    if (!m_active)
        return;
    moveTo(windowPoint);
    for (const QPointer<GestureRecognizer>& recognizer : m_recognizers) {
        if (recognizer)
            recognizer->touchEnded(m_touch);
    }
    if (!cancelInViewIfTakenOver() && !m_cancelledInView && m_touch.view())
        m_touch.view()->touchesEnded(m_touch);
    finish();
}

void TouchRouter::cancelled() {
    if (!m_active)
        return;
    for (const QPointer<GestureRecognizer>& recognizer : m_recognizers) {
        if (recognizer)
            recognizer->touchCancelled();
    }
    if (!m_cancelledInView && m_touch.view())
        m_touch.view()->touchesCancelled(m_touch);
    finish();
}

bool TouchRouter::press(View* root, const QPointF& point) {
    // The point is converted into the root's coordinates for the hit test but passed to began()
    // unchanged as the window point.
    View* view = root->hitTest(root->convertPointFrom(point, nullptr));
    if (!view)
        return false;
    began(view, point);
    return true;
}

void TouchRouter::tap(View* root, const QPointF& point) {
    if (press(root, point))
        ended(point);
}

void TouchRouter::drag(View* root, const QPointF& from, const QPointF& to, int steps) {
    if (!press(root, from))
        return;
    // With steps 4 from (0,0) to (100,0), moves arrive at x 25, 50, 75 and 100, then ended(to)
    // follows. With steps of 0 or less, no moves are sent.
    for (int step = 1; step <= steps; ++step)
        moved(from + (to - from) * step / steps);
    ended(to);
}

void TouchRouter::moveTo(const QPointF& windowPoint) {
    m_touch.m_previousLocation = m_touch.m_location;
    m_touch.m_location = windowPoint;
}

bool TouchRouter::cancelInViewIfTakenOver() {
    // This fires only once per touch. After the view has been cancelled it returns false, and the
    // callers' own m_cancelledInView check keeps the view silent.
    if (m_cancelledInView)
        return false;
    for (const QPointer<GestureRecognizer>& recognizer : m_recognizers) {
        if (recognizer && recognizer->hasRecognized() && recognizer->cancelsTouchesInView()) {
            m_cancelledInView = true;
            if (m_touch.view())
                m_touch.view()->touchesCancelled(m_touch);
            return true;
        }
    }
    return false;
}

// After this, m_active is false, so any moved, ended or cancelled before the next began does
// nothing.
void TouchRouter::finish() {
    for (const QPointer<GestureRecognizer>& recognizer : m_recognizers) {
        if (recognizer)
            recognizer->reset();
    }
    m_recognizers.clear();
    m_active = false;
    m_touch.m_view = nullptr;
}

} // namespace ui
