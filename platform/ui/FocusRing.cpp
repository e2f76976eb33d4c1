#include "FocusRing.h"

namespace ui {
namespace {

// Inside the control, so that an edge it shares with its container does not cut the ring.
constexpr qreal kInset = 3;
constexpr qreal kRingCornerRadius = 6;

} // namespace

FocusRing::FocusRing() {
    setBorder(kColor, kWidth);
    setCornerRadius(kRingCornerRadius);
    setUserInteractionEnabled(false);
    setHidden(true);
}

void FocusRing::ring(const View* control) {
    setHidden(!control);
    if (!control)
        return;
    setFrame(control->convertRect(control->bounds(), superview()).adjusted(kInset, kInset, -kInset, -kInset));
    superview()->bringSubviewToFront(this);
}

} // namespace ui
