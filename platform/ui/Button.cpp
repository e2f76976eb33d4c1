/*
 * Keeps per-state hashes of titles, colours and images and pushes the current state's values into
 * a title label and an image view whenever a setter or a state change runs refreshContent(). The
 * background image is instead painted in drawRect. Layout puts the image and then the title in a
 * row inside the content insets, shrinking the title to fit, and the alignment places that row
 * within each part's own inset area.
 */
#include "Button.h"

#include <QPainter>

#include "Fonts.h"
#include "ImageView.h"
#include "Label.h"

namespace ui {
namespace {

constexpr qreal kTitleFontSize = 15;

} // namespace

Button::Button(const QRectF& frame)
    : Control(frame)
    , m_titleLabel(new Label)
    , m_imageView(new ImageView) {
    m_titleLabel->setFont(Fonts::font(Fonts::Weight::Regular, kTitleFontSize));
    m_titleLabel->setTextAlignment(Qt::AlignHCenter);
    // Only the normal colour is seeded, so every other state without a colour of its own falls
    // back to white through valueFor.
    m_titleColors.insert(Normal, Qt::white);
    addSubview(m_imageView);
    addSubview(m_titleLabel);
    // Run once here so the empty title and the null image start hidden and take no room.
    refreshContent();
}

void Button::setTitle(const QString& title, unsigned state) {
    m_titles.insert(state, title);
    refreshContent();
}

void Button::setTitleColor(const QColor& color, unsigned state) {
    m_titleColors.insert(state, color);
    refreshContent();
}

void Button::setTitleShadowColor(const QColor& color, unsigned state) {
    m_titleShadowColors.insert(state, color);
    refreshContent();
}

void Button::setImage(const Image& image, unsigned state) {
    m_images.insert(state, image);
    refreshContent();
}

void Button::setBackgroundImage(const Image& image, unsigned state) {
    m_backgroundImages.insert(state, image);
    // The background is painted in drawRect rather than held by a subview, so a repaint is enough.
    update();
}

void Button::setContentEdgeInsets(const EdgeInsets& insets) {
    m_contentInsets = insets;
    setNeedsLayout();
}

void Button::setTitleEdgeInsets(const EdgeInsets& insets) {
    m_titleInsets = insets;
    setNeedsLayout();
}

void Button::setImageEdgeInsets(const EdgeInsets& insets) {
    m_imageInsets = insets;
    setNeedsLayout();
}

void Button::setContentHorizontalAlignment(HorizontalAlignment alignment) {
    m_alignment = alignment;
    setNeedsLayout();
}

void Button::stateDidChange() {
    refreshContent();
    Control::stateDidChange();
}

void Button::refreshContent() {
    const unsigned current = state();
    m_titleLabel->setText(title(current));
    m_titleLabel->setTextColor(titleColor(current));
    m_titleLabel->setShadow(valueFor(m_titleShadowColors, current), m_titleLabel->shadowOffset());
    // Hidden parts count as zero size in sizeThatFits and layoutSubviews, so an empty title or a
    // null image takes no room.
    m_titleLabel->setHidden(m_titleLabel->text().isEmpty());
    m_imageView->setImage(image(current));
    m_imageView->setHidden(m_imageView->image().isNull());
    setNeedsLayout();
}

QSizeF Button::sizeThatFits(const QSizeF& /*size*/) const {
    const QSizeF image = m_imageView->isHidden() ? QSizeF(0, 0) : m_imageView->sizeThatFits({});
    const QSizeF title = m_titleLabel->isHidden() ? QSizeF(0, 0) : m_titleLabel->sizeThatFits({});
    return {image.width() + title.width() + m_contentInsets.horizontal(),
            qMax(image.height(), title.height()) + m_contentInsets.vertical()};
}

void Button::layoutSubviews() {
    const QRectF content = m_contentInsets.inset(bounds());
    const QRectF imageArea = m_imageInsets.inset(content);
    const QRectF titleArea = m_titleInsets.inset(content);
    const QSizeF image = m_imageView->isHidden() ? QSizeF(0, 0) : m_imageView->sizeThatFits({});
    QSizeF title = m_titleLabel->isHidden() ? QSizeF(0, 0) : m_titleLabel->sizeThatFits({});
    // Cuts the title down to the room the image leaves in the title area, never below zero. For
    // example, a title 120 wide in a 100-wide title area beside a 30-wide image becomes 70 wide.
    title.setWidth(qMax(0.0, qMin(title.width(), titleArea.width() - image.width())));
    const qreal total = image.width() + title.width();

    auto startX = [&](const QRectF& area) {
        switch (m_alignment) {
        case HorizontalAlignment::Left:
            return area.left();
        case HorizontalAlignment::Right:
            return area.right() - total;
        case HorizontalAlignment::Center:
            break;
        }
        // Centre, reached by breaking out of the switch, splits the spare room evenly: a 100-wide
        // area and a 60-wide row start 20 in.
        return area.left() + (area.width() - total) / 2;
    };
    auto centredY = [](const QRectF& area, qreal height) {
        return area.top() + (area.height() - height) / 2;
    };
    m_imageView->setFrame(QRectF(QPointF(startX(imageArea), centredY(imageArea, image.height())), image));
    m_titleLabel->setFrame(
        QRectF(QPointF(startX(titleArea) + image.width(), centredY(titleArea, title.height())), title));
}

void Button::drawRect(QPainter& painter, const QRectF& rect) {
    backgroundImage(state()).draw(painter, rect);
}

} // namespace ui
