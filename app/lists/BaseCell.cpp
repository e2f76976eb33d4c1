/*
 * Gives each list row its data, a disclosure button from the design elements and, optionally, a
 * tap gesture over the whole cell. Taps on the button and on the cell go to the delegate, the list
 * that shows the cell, through two separate methods. Layout places the button at the right edge of
 * the size that sizeThatFits reports, so a subclass that changes sizeThatFits moves the button
 * with it.
 */
#include "BaseCell.h"

#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/TapGestureRecognizer.h"

#include "app/style/DesignElements.h"

BaseCell::BaseCell(const QVariant& data, bool onTouchCallback)
    : m_data(data) {
    configureCell();
    if (onTouchCallback)
        configureOnTouch();
}

// The one-argument form always reports cell taps.
BaseCell::BaseCell(const QVariant& data)
    : BaseCell(data, true) {}

void BaseCell::configureCell() {
    m_disclosureButton = DesignElements::disclosureButton();
    m_disclosureButton->addTarget(ui::Control::Event::TouchUpInside, this, [this] { onDisclosureButton(); });
    addSubview(m_disclosureButton);
}

// The platform's tap leaves touches on controls to them, so a button in the cell keeps its own tap.
void BaseCell::configureOnTouch() {
    addGestureRecognizer(new ui::TapGestureRecognizer([this] { onCellTouched(); }));
}

void BaseCell::hideDisclosureButton() {
    // The button is only hidden: it still counts in sizeThatFits and still gets placed.
    m_disclosureButton->setHidden(true);
}

void BaseCell::onDisclosureButton() {
    // Without a delegate, taps on the button or the cell are dropped.
    if (m_delegate)
        m_delegate->onDisclosureButton(this);
}

void BaseCell::onCellTouched() {
    if (m_delegate)
        m_delegate->onCellTouched(this);
}

void BaseCell::layoutSubviews() {
    // This calls the virtual sizeThatFits, so a subclass's height decides the button's vertical
    // centre.
    const QSizeF size = sizeThatFits(frame().size());
    // Rounded to whole points. A 45-wide button in a 320-wide cell gets a centre x of 320 - 23 =
    // 297.
    const float halfButtonWidth = std::round(float(m_disclosureButton->frame().width()) / 2);
    m_disclosureButton->setCenter(
        QPointF(float(size.width()) - halfButtonWidth, std::round(float(size.height()) / 2)));
}

QSizeF BaseCell::sizeThatFits(const QSizeF& size) const {
    // Without a superview the width term is 0, so only the proposed size and the button count.
    const double superviewWidth = superview() ? superview()->frame().width() : 0;
    // For example, proposed 300×0, a superview 320 wide and a 44×44 button give a 320×44 cell.
    return getMaxDimensionsFrom({size, QSizeF(superviewWidth, 0), m_disclosureButton->frame().size()});
}

QSizeF BaseCell::getMaxDimensionsFrom(std::initializer_list<QSizeF> sizes) {
    float width = 0;
    float height = 0;
    for (const QSizeF& size : sizes) {
        // Width and height are maximised separately, so the result may match none of the sizes.
        width = qMax(width, float(size.width()));
        height = qMax(height, float(size.height()));
    }
    return QSizeF(width, height);
}

void BaseCell::layoutVerticalCentered(ui::View* view, double x, double width) const {
    const double height = view->frame().height();
    // y turns negative when the view is taller than the cell: a 50-high label in a 44-high cell
    // starts at -3.
    view->setFrame(QRectF(x, (frame().height() - height) / 2, width, height));
}
