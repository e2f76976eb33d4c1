#pragma once

// A company of the directory. Its distance fields are the only ones changed after it is made: a nearby list
// sets them from the device position.

#include <optional>

#include <QList>
#include <QString>

#include "client/model/AuthorizationMark.h"
#include "client/model/ContactPoint.h"
#include "client/model/CreditRating.h"
#include "client/model/Entry.h"
#include "client/model/Logo.h"
#include "client/model/PhotoAlbum.h"
#include "client/model/PostAddress.h"
#include "client/model/StreetAddress.h"
#include "client/model/Video.h"

class CompanyEntry : public Entry {
public:
    QString resultId;
    StreetAddress streetAddress;
    PostAddress postAddress;
    QList<ContactPoint> contactPoints;
    // The distance text of the reply, until a nearby list replaces it.
    QString distanceDisplayValue;
    // Metres; 0 until a nearby list sets it.
    double distance = 0;
    QString phoneNumber;
    QString name;
    QString businessName;
    QString organizationNumber;
    QString infoText;
    QString openingHours;
    Logo logo;
    Video video;
    CreditRating creditRating;
    std::optional<PhotoAlbum> photoAlbum;
    std::optional<QList<AuthorizationMark>> authorizationMarks;

    QString entryId() const override { return resultId; }
    QGeoCoordinate coordinate() const override { return streetAddress.coordinate; }
};
