/*
 * Holds one person or company of a directory reply as plain fields that WireRecord reads from and
 * writes to a JSON object by walking fields(). Texts are kept as sent, nested objects become
 * optional records and arrays become optional lists, so an absent part is an empty optional rather
 * than a default record. The same record serves both the hits of search groups and the contact of
 * a details reply.
 */
#pragma once

// One person or company of a directory reply; also the contact of a details reply.

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "client/wire/TAddressHit.h"
#include "client/wire/TAuthorizationMarks.h"
#include "client/wire/TContactPoint.h"
#include "client/wire/TCoordinate.h"
#include "client/wire/TCreditRating.h"
#include "client/wire/TLink.h"
#include "client/wire/TLogo.h"
#include "client/wire/TPhoto.h"
#include "client/wire/TPostAddress.h"
#include "client/wire/TVideo.h"
#include "client/wire/WireRecord.h"

class THit : public WireRecord<THit> {
public:
    QString unitId;
    QString resultId;
    // Shares TAddressHit's nine fields through the TStreetAddress alias.
    std::optional<TStreetAddress> streetAddress;
    std::optional<TPostAddress> postAddress;
    std::optional<QList<TContactPoint>> contactPoints;
    std::optional<TCoordinate> coordinate;
    // Stays the text the service sends and is not parsed into a number.
    QString distance;
    QString phoneNumber;
    QString email;
    QString firstName;
    QString lastName;
    QString name;
    // Holds picture paths as texts, and elements that are not texts are dropped on reading.
    std::optional<QStringList> profilePictures;
    QString businessName;
    QString organizationNumber;
    QString infoText;
    QString openingHours;
    std::optional<TLogo> logo;
    std::optional<TVideo> video;
    std::optional<TCreditRating> creditRating;
    std::optional<QList<TPhoto>> photos;
    std::optional<QList<TAuthorizationMarks>> authorizationMarks;
    // Holds this hit's links, each with a rel and an href; the wire key keeps its leading
    // underscore.
    std::optional<QList<TLink>> _links;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("unitId", self.unitId);
        visit.text("resultId", self.resultId);
        visit.record("streetAddress", self.streetAddress);
        visit.record("postAddress", self.postAddress);
        visit.records("contactPoints", self.contactPoints);
        visit.record("coordinate", self.coordinate);
        visit.text("distance", self.distance);
        visit.text("phoneNumber", self.phoneNumber);
        visit.text("email", self.email);
        visit.text("firstName", self.firstName);
        visit.text("lastName", self.lastName);
        visit.text("name", self.name);
        visit.texts("profilePictures", self.profilePictures);
        visit.text("businessName", self.businessName);
        visit.text("organizationNumber", self.organizationNumber);
        visit.text("infoText", self.infoText);
        visit.text("openingHours", self.openingHours);
        visit.record("logo", self.logo);
        visit.record("video", self.video);
        visit.record("creditRating", self.creditRating);
        visit.records("photos", self.photos);
        visit.records("authorizationMarks", self.authorizationMarks);
        visit.records("_links", self._links);
    }
};
