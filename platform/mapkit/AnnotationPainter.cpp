/*
 * Paints a pin's marker and callout into the rectangles an AnnotationLayout gives, so what is
 * drawn matches what taps test. Text is elided to its rectangle, so a long title stops short of
 * the info button.
 */
#include "AnnotationPainter.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/mapkit/Annotation.h"
#include "platform/mapkit/AnnotationLayout.h"

namespace mapkit {

namespace {

const QColor kPlainMarkerColor(0x1f, 0x6f, 0xd1);
const QColor kCalloutColor(255, 255, 255, 240);
const QColor kCalloutBorderColor(0, 0, 0, 60);
const QColor kSubtitleColor(0x55, 0x55, 0x55);
constexpr qreal kCalloutCornerRadius = 6;

// Elides at the right to the rectangle's width, so a long title or subtitle ends in an ellipsis
// instead of running past the callout's text area.
void drawElidedText(QPainter& painter, const QRectF& rect, const QFont& font, const QString& text) {
    painter.setFont(font);
    const QString elided = QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, elided);
}

} // namespace

void AnnotationPainter::drawMarker(QPainter& painter, const Annotation& annotation,
                                   const AnnotationLayout& layout) {
    // Without an image, the marker is a blue disc with a white 2-point ring that fills the marker
    // rectangle.
    if (annotation.image().isNull()) {
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(kPlainMarkerColor);
        painter.drawEllipse(layout.markerRect());
        return;
    }
    annotation.image().draw(painter, layout.markerRect());
}

void AnnotationPainter::drawCallout(QPainter& painter, const Annotation& annotation,
                                    const AnnotationLayout& layout) {
    painter.setPen(kCalloutBorderColor);
    painter.setBrush(kCalloutColor);
    painter.drawRoundedRect(layout.calloutRect(), kCalloutCornerRadius, kCalloutCornerRadius);
    painter.setPen(Qt::black);
    drawElidedText(painter, layout.titleRect(), AnnotationLayout::titleFont(), annotation.title());
    painter.setPen(kSubtitleColor);
    drawElidedText(painter, layout.subtitleRect(), AnnotationLayout::subtitleFont(), annotation.subtitle());
    if (annotation.hasInfoButton())
        drawInfoButton(painter, layout);
}

void AnnotationPainter::drawInfoButton(QPainter& painter, const AnnotationLayout& layout) {
    const QRectF button = layout.infoButtonRect();
    painter.setPen(QPen(kPlainMarkerColor, 2));
    painter.setBrush(Qt::NoBrush);
    // Inset by 1 so that the 2-point pen stays within the button's rectangle.
    painter.drawEllipse(button.adjusted(1, 1, -1, -1));
    painter.setFont(AnnotationLayout::titleFont());
    // The pen is still the marker blue here, so the letter matches the ring around it.
    painter.drawText(button, Qt::AlignCenter, QStringLiteral("i"));
}

} // namespace mapkit
