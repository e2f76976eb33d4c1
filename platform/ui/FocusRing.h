#pragma once

// The blue ring that shows which control the keys go to. A control that takes the keyboard focus
// draws it round itself in its colour and width (a switch); a dialog, whose buttons take keys while
// the focus stays under it, lays this view over the button it rings. Takes no touches.
// GUI thread only.

#include "View.h"

namespace ui {

class FocusRing : public View {
    Q_OBJECT

public:
    static inline const QColor kColor{0, 122, 255};
    static constexpr qreal kWidth = 2;

    // Hidden until it rings a control.
    FocusRing();

    // Lies just inside the control, in front of the ring's siblings; the control lies in the ring's
    // superview. nullptr hides the ring.
    void ring(const View* control);
};

} // namespace ui
