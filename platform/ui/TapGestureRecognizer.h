#pragma once

// Recognises a single tap: a touch that ends inside the view without wandering more than
// 10 points. Touches on controls (buttons, switches) are left to the controls.

#include "GestureRecognizer.h"

namespace ui {

class TapGestureRecognizer : public GestureRecognizer {
    Q_OBJECT

public:
    using GestureRecognizer::GestureRecognizer;

protected:
    bool acceptsTouchIn(const View* touchedView) const override;
    void began(const Touch& touch) override;
    void moved(const Touch& touch) override;
    void ended(const Touch& touch) override;

private:
    QPointF m_start;
};

} // namespace ui
