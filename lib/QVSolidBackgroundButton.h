#pragma once

// A button whose background colour follows its state: disabled, highlighted or normal, each
// falling back to the normal colour when not set (an invalid colour). GUI thread only.

#include "platform/ui/Button.h"

class QVSolidBackgroundButton : public ui::Button {
    Q_OBJECT

public:
    using ui::Button::Button;

    void setHighlighted(bool highlighted) override;
    void setEnabled(bool enabled) override;

    QColor normalBackgroundColor() const { return m_normalBackgroundColor; }
    void setNormalBackgroundColor(const QColor& color);
    QColor highlightBackgroundColor() const { return m_highlightBackgroundColor; }
    void setHighlightBackgroundColor(const QColor& color);
    QColor disabledBackgroundColor() const { return m_disabledBackgroundColor; }
    void setDisabledBackgroundColor(const QColor& color);

    void updateBackgroundColor();

private:
    QColor m_normalBackgroundColor;
    QColor m_highlightBackgroundColor;
    QColor m_disabledBackgroundColor;
};
