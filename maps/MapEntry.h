#pragma once

// The model of one entry pin: the two lines of its callout, its position, the directory entry
// behind it and an optional image that replaces the marker (and its callout). Made with its
// constructor from title, subtitle, position and entry. A plain value, shared entries included;
// GUI thread.

#include <memory>

#include <QGeoCoordinate>
#include <QMetaType>
#include <QString>

#include "client/model/Entry.h"
#include "platform/mapkit/Coordinate.h"
#include "platform/ui/Image.h"

class MapEntry {
public:
    MapEntry() = default;
    // Title, subtitle and entry may be null.
    MapEntry(QString title, QString subtitle, const QGeoCoordinate& coordinate, std::shared_ptr<Entry> entry);

    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }
    QGeoCoordinate coordinate() const { return m_coordinate; }
    // The entry behind the pin; none for the own position and for a bare street address.
    const std::shared_ptr<Entry>& entry() const { return m_entry; }

    // Shown instead of the entry marker; a pin with it never opens a callout.
    const ui::Image& customImage() const { return m_customImage; }
    void setCustomImage(const ui::Image& image) { m_customImage = image; }

    // The pin's identity: title, subtitle and the position to two decimals, so pins at nearly the
    // same place with the same texts are one pin. A null text prints as "(null)".
    QString mapId() const;
    // The position in the map kit's terms: latitude as X, longitude as Y.
    mapkit::Coordinate mapKitCoordinate() const;

private:
    QString m_title;
    QString m_subtitle;
    QGeoCoordinate m_coordinate;
    std::shared_ptr<Entry> m_entry;
    ui::Image m_customImage;
};

Q_DECLARE_METATYPE(MapEntry)
