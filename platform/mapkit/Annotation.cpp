/*
 * Holds a pin's state; each setter except setUserData emits changed() even when the value is
 * unchanged, while callout visibility goes through setCalloutVisible, which emits only on a real
 * change.
 */
#include "Annotation.h"

namespace mapkit {

Annotation::Annotation(QString identity, QString group)
    : m_identity(std::move(identity))
    , m_group(std::move(group)) {}

void Annotation::setTitle(const QString& title) {
    m_title = title;
    emit changed();
}

void Annotation::setSubtitle(const QString& subtitle) {
    m_subtitle = subtitle;
    emit changed();
}

void Annotation::setPosition(const Coordinate& position) {
    m_position = position;
    emit changed();
}

void Annotation::setImage(const ui::Image& image, const QPointF& relativeAnchor) {
    m_image = image;
    // E.g. a 20×30 image with kBottomCentre gets the anchor (10, 30); it is computed once here, so
    // a later setImageAnchor overrides it.
    m_imageAnchor =
        QPointF(image.size().width() * relativeAnchor.x(), image.size().height() * relativeAnchor.y());
    emit changed();
}

void Annotation::setImageAnchor(const QPointF& anchor) {
    m_imageAnchor = anchor;
    emit changed();
}

void Annotation::showCallout() {
    if (!m_calloutDisabled) {
        setCalloutVisible(true);
    }
}

void Annotation::hideCallout() {
    setCalloutVisible(false);
}

void Annotation::toggleCallout() {
    if (m_calloutVisible) {
        hideCallout();
    } else {
        showCallout();
    }
}

void Annotation::setCalloutDisabled(bool disabled) {
    // Re-enabling leaves the callout hidden; it shows again only through showCallout or
    // toggleCallout.
    m_calloutDisabled = disabled;
    if (disabled) {
        hideCallout();
    }
}

void Annotation::setHasInfoButton(bool hasInfoButton) {
    m_hasInfoButton = hasInfoButton;
    emit changed();
}

void Annotation::setCalloutVisible(bool visible) {
    if (m_calloutVisible != visible) {
        m_calloutVisible = visible;
        emit changed();
    }
}

} // namespace mapkit
