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
constexpr qreal kLineHeight = kCalloutHeight / 2 - kCalloutPadding / 2;

} // namespace

AnnotationLayout::AnnotationLayout(const Annotation& annotation, const QPointF& point)
    : m_hasInfoButton(annotation.hasInfoButton())
    , m_markerRect(markerRectFor(annotation, point))
    , m_calloutRect(calloutRectAbove(m_markerRect, annotation)) {}

QFont AnnotationLayout::titleFont() {
    return ui::Fonts::font(ui::Fonts::Weight::Bold, 15);
}

QFont AnnotationLayout::subtitleFont() {
    return ui::Fonts::font(ui::Fonts::Weight::Regular, 13);
}

QRectF AnnotationLayout::titleRect() const {
    return QRectF(m_calloutRect.left() + kCalloutPadding, m_calloutRect.top() + kCalloutPadding / 2,
                  textRight() - m_calloutRect.left() - kCalloutPadding, kLineHeight);
}

QRectF AnnotationLayout::subtitleRect() const {
    return titleRect().translated(0, kLineHeight);
}

QRectF AnnotationLayout::infoButtonRect() const {
    if (!m_hasInfoButton)
        return {};
    return QRectF(m_calloutRect.right() - kCalloutPadding - kInfoButtonSize,
                  m_calloutRect.center().y() - kInfoButtonSize / 2, kInfoButtonSize, kInfoButtonSize);
}

qreal AnnotationLayout::textRight() const {
    return (m_hasInfoButton ? infoButtonRect().left() : m_calloutRect.right()) - kCalloutPadding;
}

QRectF AnnotationLayout::markerRectFor(const Annotation& annotation, const QPointF& point) {
    if (annotation.image().isNull()) {
        const QPointF half(kPlainMarkerSize / 2, kPlainMarkerSize / 2);
        return QRectF(point - half, point + half);
    }
    return QRectF(point - annotation.imageAnchor(), annotation.image().size());
}

QRectF AnnotationLayout::calloutRectAbove(const QRectF& markerRect, const Annotation& annotation) {
    const qreal textWidth = std::max(QFontMetricsF(titleFont()).horizontalAdvance(annotation.title()),
                                     QFontMetricsF(subtitleFont()).horizontalAdvance(annotation.subtitle()));
    const qreal buttonWidth = annotation.hasInfoButton() ? kCalloutPadding + kInfoButtonSize : 0;
    const qreal width =
        std::clamp(textWidth + 2 * kCalloutPadding + buttonWidth, kCalloutMinWidth, kCalloutMaxWidth);
    return QRectF(markerRect.center().x() - width / 2, markerRect.top() - kCalloutGap - kCalloutHeight, width,
                  kCalloutHeight);
}

} // namespace mapkit
