/*
 * Recognises a tap: began records where the touch started, moved fails it once it strays past
 * kAllowableMovement, and ended succeeds only if it lifts inside the view.
 */
#include "TapGestureRecognizer.h"

#include <QLineF>

#include "Control.h"

namespace ui {
namespace {

constexpr qreal kAllowableMovement = 10;

} // namespace

bool TapGestureRecognizer::acceptsTouchIn(const View* touchedView) const {
    // Any Control between the touched view and this recognizer's view keeps the touch for itself.
    for (const View* current = touchedView; current && current != view(); current = current->superview()) {
        if (qobject_cast<const Control*>(current))
            return false;
    }
    return true;
}

void TapGestureRecognizer::began(const Touch& touch) {
    m_start = touch.locationInView(nullptr);
}

void TapGestureRecognizer::moved(const Touch& touch) {
    if (QLineF(m_start, touch.locationInView(nullptr)).length() > kAllowableMovement)
        setState(State::Failed);
}

void TapGestureRecognizer::ended(const Touch& touch) {
    const bool inside = view() && view()->pointInside(touch.locationInView(view()));
    setState(inside ? State::Ended : State::Failed);
}

} // namespace ui
