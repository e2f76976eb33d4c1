/*
 * PersonEntryMarshaller fills these fields from a directory hit. entryId() returns resultId, not
 * unitId, and coordinate() returns the street address position. That position stays
 * EntryCoordinate::missing() when the hit has no street address or no coordinate, so
 * hasValidCoordinate() is then false.
 */
#pragma once

// A person of the directory.

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "client/model/ContactPoint.h"
#include "client/model/Entry.h"
#include "client/model/PhotoAlbum.h"
#include "client/model/PostAddress.h"
#include "client/model/StreetAddress.h"

class PersonEntry : public Entry {
public:
    QString unitId;
    QString resultId;
    StreetAddress streetAddress;
    PostAddress postAddress;
    QList<ContactPoint> contactPoints;
    QString phoneNumber;
    QString name;
    QString firstName;
    QString lastName;
    // Picture addresses as the reply gave them.
    QStringList profilePictures;
    std::optional<PhotoAlbum> photoAlbum;

    QString entryId() const override { return resultId; }
    QGeoCoordinate coordinate() const override { return streetAddress.coordinate; }
};
