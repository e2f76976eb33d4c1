/*
 * Computes, in view points, the rectangles a pin covers. The marker comes from the pin's image and
 * anchor, and the callout bubble sits above it with a width that follows the measured title and
 * subtitle. The marker is fixed at construction, while the callout is measured on first use and
 * cached. The title, subtitle and info-button rectangles are all derived from the callout, so
 * painting and hit testing agree. The layout holds a reference to its annotation and must not
 * outlive it.
 */
#include "AnnotationLayout.h"

#include <algorithm>

#include <QFontMetricsF>

#include "platform/ui/Fonts.h"

namespace mapkit {

namespace {

constexpr qreal kPlainMarkerSize = 16;
constexpr qreal kCalloutGap = 4;
constexpr qreal kCalloutHeight = 48;
constexpr qreal kCalloutPadding = 10;
constexpr qreal kCalloutMinWidth = 80;
constexpr qreal kCalloutMaxWidth = 280;
constexpr qreal kInfoButtonSize = 24;
// 48 / 2 - 10 / 2 = 19. The title starts 5 below the callout's top and the subtitle 19 lower, so
// the subtitle ends at 43, leaving 5 at the bottom.
constexpr qreal kLineHeight = kCalloutHeight / 2 - kCalloutPadding / 2;

} // namespace

AnnotationLayout::AnnotationLayout(const Annotation& annotation, const QPointF& point)
    : m_annotation(annotation)
    , m_hasInfoButton(annotation.hasInfoButton())
    , m_markerRect(markerRectFor(annotation, point)) {}

QRectF AnnotationLayout::calloutRect() const {
    if (!m_calloutRect)
        m_calloutRect = calloutRectAbove(m_markerRect, m_annotation);
    return *m_calloutRect;
}

QFont AnnotationLayout::titleFont() {
    return ui::Fonts::font(ui::Fonts::Weight::Bold, 15);
}

QFont AnnotationLayout::subtitleFont() {
    return ui::Fonts::font(ui::Fonts::Weight::Regular, 13);
}

QRectF AnnotationLayout::titleRect() const {
    return QRectF(calloutRect().left() + kCalloutPadding, calloutRect().top() + kCalloutPadding / 2,
                  textRight() - calloutRect().left() - kCalloutPadding, kLineHeight);
}

QRectF AnnotationLayout::subtitleRect() const {
    return titleRect().translated(0, kLineHeight);
}

QRectF AnnotationLayout::infoButtonRect() const {
    if (!m_hasInfoButton)
        return {};
    return QRectF(calloutRect().right() - kCalloutPadding - kInfoButtonSize,
                  calloutRect().center().y() - kInfoButtonSize / 2, kInfoButtonSize, kInfoButtonSize);
}

qreal AnnotationLayout::textRight() const {
    return (m_hasInfoButton ? infoButtonRect().left() : calloutRect().right()) - kCalloutPadding;
}

QRectF AnnotationLayout::markerRectFor(const Annotation& annotation, const QPointF& point) {
    if (annotation.image().isNull()) {
        const QPointF half(kPlainMarkerSize / 2, kPlainMarkerSize / 2);
        // A pin without an image gets a 16 × 16 square centred on its point.
        return QRectF(point - half, point + half);
    }
    // The image is placed so that its anchor lands on the pin's point.
    return QRectF(point - annotation.imageAnchor(), annotation.image().size());
}

QRectF AnnotationLayout::calloutRectAbove(const QRectF& markerRect, const Annotation& annotation) {
    const qreal textWidth = std::max(QFontMetricsF(titleFont()).horizontalAdvance(annotation.title()),
                                     QFontMetricsF(subtitleFont()).horizontalAdvance(annotation.subtitle()));
    const qreal buttonWidth = annotation.hasInfoButton() ? kCalloutPadding + kInfoButtonSize : 0;
    // Takes the wider of title and subtitle, adds both paddings and the button's room, then clamps
    // to 80..280. For example, text 100 with a button gives 100 + 20 + 34 = 154.
    const qreal width =
        std::clamp(textWidth + 2 * kCalloutPadding + buttonWidth, kCalloutMinWidth, kCalloutMaxWidth);
    return QRectF(markerRect.center().x() - width / 2, markerRect.top() - kCalloutGap - kCalloutHeight, width,
                  kCalloutHeight);
}

} // namespace mapkit
