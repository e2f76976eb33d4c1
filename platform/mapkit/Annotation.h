#pragma once

// A pin on the map: an identity, a group name, the title and subtitle of its callout, a marker
// image placed with its anchor point on the position, and an optional user-data value. Its
// callout can be shown, hidden and toggled unless showing it is disabled. Shared between the
// map view and whoever made it (AnnotationPtr); GUI thread only. changed() tells the view to redraw.

#include <memory>

#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariant>

#include "platform/mapkit/Coordinate.h"
#include "platform/ui/Image.h"

namespace mapkit {

class Annotation : public QObject {
    Q_OBJECT

public:
    Annotation(QString identity, QString group);

    QString identity() const { return m_identity; }
    QString group() const { return m_group; }

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QString subtitle() const { return m_subtitle; }
    void setSubtitle(const QString& subtitle);

    Coordinate position() const { return m_position; }
    void setPosition(const Coordinate& position);

    const ui::Image& image() const { return m_image; }
    // The anchor is the point of the image, in image points from its top left, that sits on the
    // position. setImage() places it at a fraction of the image's size ((0.5, 1) is the bottom
    // centre); setImageAnchor() gives it in image points.
    static constexpr QPointF kBottomCentre{0.5, 1.0};
    QPointF imageAnchor() const { return m_imageAnchor; }
    void setImage(const ui::Image& image, const QPointF& relativeAnchor);
    void setImageAnchor(const QPointF& anchor);

    QVariant userData() const { return m_userData; }
    void setUserData(const QVariant& userData) { m_userData = userData; }

    bool isCalloutVisible() const { return m_calloutVisible; }
    // Does nothing while showing the callout is disabled.
    void showCallout();
    void hideCallout();
    void toggleCallout();
    bool isCalloutDisabled() const { return m_calloutDisabled; }
    // Disabling also hides an open callout.
    void setCalloutDisabled(bool disabled);

    // Whether the callout carries the information button (it does unless told otherwise).
    bool hasInfoButton() const { return m_hasInfoButton; }
    void setHasInfoButton(bool hasInfoButton);

signals:
    void changed();

private:
    void setCalloutVisible(bool visible);

    const QString m_identity;
    const QString m_group;
    QString m_title;
    QString m_subtitle;
    Coordinate m_position;
    ui::Image m_image;
    QPointF m_imageAnchor;
    QVariant m_userData;
    bool m_calloutVisible = false;
    bool m_calloutDisabled = false;
    bool m_hasInfoButton = true;
};

using AnnotationPtr = std::shared_ptr<Annotation>;

} // namespace mapkit
