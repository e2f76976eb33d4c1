/*
 * Keeps the background colour in step with the button's state: each setter of a state or a colour
 * stores its value and then recomputes the colour, so the order of calls does not matter.
 */
#include "QVSolidBackgroundButton.h"

void QVSolidBackgroundButton::setHighlighted(bool highlighted) {
    // The base class is updated first, because updateBackgroundColor reads isHighlighted and
    // isEnabled back.
    ui::Button::setHighlighted(highlighted);
    updateBackgroundColor();
}

void QVSolidBackgroundButton::setEnabled(bool enabled) {
    ui::Button::setEnabled(enabled);
    updateBackgroundColor();
}

void QVSolidBackgroundButton::setNormalBackgroundColor(const QColor& color) {
    m_normalBackgroundColor = color;
    updateBackgroundColor();
}

void QVSolidBackgroundButton::setHighlightBackgroundColor(const QColor& color) {
    m_highlightBackgroundColor = color;
    updateBackgroundColor();
}

void QVSolidBackgroundButton::setDisabledBackgroundColor(const QColor& color) {
    m_disabledBackgroundColor = color;
    updateBackgroundColor();
}

void QVSolidBackgroundButton::updateBackgroundColor() {
    auto orNormal = [this](const QColor& color) {
        return color.isValid() ? color : m_normalBackgroundColor;
    };
    // Disabled wins over highlighted: a button that is both shows the disabled colour, or the
    // normal one when none is set.
    if (!isEnabled())
        setBackgroundColor(orNormal(m_disabledBackgroundColor));
    else if (isHighlighted())
        setBackgroundColor(orNormal(m_highlightBackgroundColor));
    else
        setBackgroundColor(m_normalBackgroundColor);
}
