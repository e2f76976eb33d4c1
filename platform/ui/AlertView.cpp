/*
 * Lays the alert out as a 270-point panel centred in the bounds, stacking the title, the message,
 * the spinner while it animates, and the buttons. It also picks which buttons Return and Escape
 * tap. The spinner is in the panel from the start but is only placed while it animates.
 */
#include "AlertView.h"

#include "ActivityIndicator.h"
#include "Button.h"
#include "Label.h"

namespace ui {
namespace {

constexpr qreal kPanelWidth = 270;
constexpr qreal kPadding = 16;
constexpr qreal kGap = 4;
constexpr qreal kAlertButtonHeight = 44;

} // namespace

AlertView::AlertView(const QString& title, const QString& message, const QString& cancelButtonTitle,
                     const QStringList& otherButtonTitles)
    : m_spinner(new ActivityIndicator(ActivityIndicator::Style::Gray)) {
    setTitle(title);
    setMessage(message);
    if (!cancelButtonTitle.isEmpty())
        setCancelButtonIndex(addButton(cancelButtonTitle));
    for (const QString& other : otherButtonTitles)
        addButton(other);
    panel()->addSubview(m_spinner);
}

void AlertView::setSpinning(bool spinning) {
    if (spinning)
        m_spinner->startAnimating();
    else
        m_spinner->stopAnimating();
    // Starting or stopping the spinner changes the panel height, so the panel is laid out again.
    setNeedsLayout();
}

bool AlertView::isSpinning() const {
    return m_spinner->isAnimating();
}

int AlertView::returnKeyButtonIndex() const {
    // With cancel at 0 and at least one other button, Return goes to button 1; otherwise it goes
    // to button 0, which is then the first other button or the only one.
    return numberOfButtons() > 1 && cancelButtonIndex() == 0 ? 1 : 0;
}

int AlertView::escapeKeyButtonIndex() const {
    // A one-button alert gives Escape to that button even when it is not a cancel button.
    return numberOfButtons() == 1 ? 0 : cancelButtonIndex();
}

void AlertView::layoutPanel() {
    const qreal textWidth = kPanelWidth - 2 * kPadding;
    qreal y = kPadding;
    for (Label* label : {titleLabel(), messageLabel()}) {
        const qreal height = label->sizeThatFits(QSizeF(textWidth, 0)).height();
        label->setFrame(QRectF(kPadding, y, textWidth, height));
        // An empty label adds no gap. Example: a title 20 high and an empty message give y = 16 +
        // 20 + 4 = 40.
        y += height + (height > 0 ? kGap : 0);
    }
    if (m_spinner->isAnimating()) {
        const QSizeF spinner = m_spinner->frame().size();
        m_spinner->setFrame(QRectF(QPointF((kPanelWidth - spinner.width()) / 2, y), spinner));
        y += spinner.height() + kGap;
    }
    // Replaces the last gap with the bottom padding: from 40 this gives 40 + 16 - 4 = 52 before
    // the buttons.
    y += kPadding - kGap;
    const QList<Button*>& buttons = this->buttons();
    if (buttons.size() == 2) {
        buttons.at(0)->setFrame(QRectF(0, y, kPanelWidth / 2, kAlertButtonHeight));
        buttons.at(1)->setFrame(QRectF(kPanelWidth / 2, y, kPanelWidth / 2, kAlertButtonHeight));
        y += kAlertButtonHeight;
    } else {
        for (Button* button : buttons) {
            button->setFrame(QRectF(0, y, kPanelWidth, kAlertButtonHeight));
            y += kAlertButtonHeight;
        }
    }
    const QRectF area = bounds();
    panel()->setFrame(QRectF((area.width() - kPanelWidth) / 2, (area.height() - y) / 2, kPanelWidth, y));
}

} // namespace ui
