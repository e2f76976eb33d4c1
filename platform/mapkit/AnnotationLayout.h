#pragma once

// Where a pin's parts lie in its map view: the marker image, and above it the callout bubble
// with the title, the subtitle and, where the pin has one, the information button on its right. Drawing and
// touch handling share it, so a tap finds what is drawn. GUI thread only (it measures text).

#include <optional>

#include <QFont>
#include <QPointF>
#include <QRectF>

#include "platform/mapkit/Annotation.h"

namespace mapkit {

class AnnotationLayout {
public:
    // point: the pin's position in view points.
    AnnotationLayout(const Annotation& annotation, const QPointF& point);

    static QFont titleFont();
    static QFont subtitleFont();

    QRectF markerRect() const { return m_markerRect; }
    // Measured on first use: most pins never show their callout.
    QRectF calloutRect() const;
    QRectF titleRect() const;
    QRectF subtitleRect() const;
    // Empty for a pin without information button.
    QRectF infoButtonRect() const;

private:
    static QRectF markerRectFor(const Annotation& annotation, const QPointF& point);
    static QRectF calloutRectAbove(const QRectF& markerRect, const Annotation& annotation);

    // Where the text ends: at the information button, or the callout's padding without one.
    qreal textRight() const;

    const Annotation& m_annotation;
    bool m_hasInfoButton;
    QRectF m_markerRect;
    mutable std::optional<QRectF> m_calloutRect;
};

} // namespace mapkit
