/*
 * Adds an optional icon and second line to the platform button: replaceSubview swaps either
 * subview in, each setter asks for layout, and layoutSubviews lets the base class place the title
 * before moving it. The second line is laid out before the icon, so when there are both, the icon
 * step keeps the title's stacked y and only moves it to the right of the icon.
 */
#include "Button.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "app/style/FontFactory.h"

namespace {

constexpr double kSubTitleFontSize = 13;
// The platform's dark grey.
const QColor kSubTitleColor = QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3);

// Puts the new subview in place of the old one, which goes away.
template <typename ViewType>
void replaceSubview(ui::View* parent, ViewType*& current, ViewType* replacement) {
    // Handing in the view that is already there returns here; going on would delete it and then
    // add the deleted view back.
    if (current == replacement)
        return;
    // The old view is deleted only while it is still this parent's subview; one that has moved to
    // another view is left to its new superview. A null replacement just drops the old one.
    if (current && current->superview() == parent)
        delete current;
    current = replacement;
    if (replacement) {
        replacement->removeFromSuperview();
        parent->addSubview(replacement);
    }
}

} // namespace

void Button::setAccessoryView(ui::ImageView* accessoryView) {
    replaceSubview(this, m_accessoryView, accessoryView);
    setNeedsLayout();
}

void Button::setLbl(ui::Label* lbl) {
    replaceSubview(this, m_lbl, lbl);
    setNeedsLayout();
}

void Button::setSubTitle(const QString& subTitle) {
    if (!m_lbl) {
        auto* label = new ui::Label;
        label->setFont(FontFactory::font_OpenSansRegularWithSize(kSubTitleFontSize));
        label->setTextAlignment(Qt::AlignHCenter);
        label->setTextColor(kSubTitleColor);
        setLbl(label);
    }
    m_lbl->setText(subTitle);
    setNeedsLayout();
}

void Button::layoutSubviews() {
    ui::Button::layoutSubviews();
    if (m_lbl)
        layoutSubTitle();
    if (m_accessoryView)
        layoutAccessoryView();
}

// Title and second line stacked, the pair centred vertically.
void Button::layoutSubTitle() {
    m_lbl->sizeToFit();
    ui::Label* title = titleLabel();
    const QRectF titleFrame = title->frame();
    const double width = bounds().width();
    const double titleHeight = titleFrame.height();
    const double subTitleHeight = m_lbl->frame().height();
    // Example: a button 60 high with a 20-high title and a 16-high second line gives top =
    // round(24 / 2) = 12, so the title sits at y 12 and the second line at y 32.
    const double top = std::round((bounds().height() - subTitleHeight - titleHeight) / 2);
    title->setFrame(QRectF(titleFrame.x(), top, titleFrame.width(), titleHeight));
    m_lbl->setFrame(QRectF(0, top + titleHeight, width, subTitleHeight));
}

// Icon and title side by side without a gap, centred together.
void Button::layoutAccessoryView() {
    ui::Label* title = titleLabel();
    const QSizeF icon = m_accessoryView->frame().size();
    const QRectF titleFrame = title->frame();
    // Example: a button 200 wide with a 16-wide icon and a 60-wide title puts the icon at x 62 and
    // the title at x 78.
    const QPointF iconOrigin((bounds().width() - (icon.width() + titleFrame.width())) / 2,
                             (bounds().height() - icon.height()) / 2);
    m_accessoryView->setFrame(QRectF(iconOrigin, icon));
    title->setFrame(QRectF(QPointF(iconOrigin.x() + icon.width(), titleFrame.y()), titleFrame.size()));
}

QSizeF Button::sizeThatFits(const QSizeF& size) const {
    QSizeF fitting = ui::Button::sizeThatFits(size);
    if (m_lbl)
        fitting.rheight() += m_lbl->sizeThatFits(size).height();
    return fitting;
}

void Button::drawRect(QPainter& painter, const QRectF& rect) {
    // Saving and restoring the painter keeps the rounded clip from lasting past this draw.
    painter.save();
    if (cornerRadius() > 0) {
        QPainterPath rounded;
        rounded.addRoundedRect(bounds(), cornerRadius(), cornerRadius());
        painter.setClipPath(rounded);
    }
    ui::Button::drawRect(painter, rect);
    painter.restore();
}
