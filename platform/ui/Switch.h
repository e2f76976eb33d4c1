#pragma once

// An on/off switch; a tap flips it and sends ValueChanged, and so does Space while it has the
// keyboard. Tab gives it the keyboard, which a ring around it shows; a click leaves the keyboard
// where it is. GUI thread only.

#include "Control.h"

namespace ui {

class Switch : public Control {
    Q_OBJECT

public:
    static constexpr QSizeF kSize{51, 31};

    Switch();

    bool isOn() const { return m_on; }
    // Sets without sending ValueChanged.
    void setOn(bool on, bool animated = false);
    QColor onTintColor() const { return m_onTint; }
    void setOnTintColor(const QColor& color);

    void touchesEnded(const Touch& touch) override;
    QSizeF sizeThatFits(const QSizeF& /*size*/) const override { return kSize; }

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void flip();

    bool m_on = false;
    QColor m_onTint{76, 217, 100};
};

} // namespace ui
