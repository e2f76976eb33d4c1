#pragma once

// The kinds of contact point as the app numbers them, and their texts. Wire values are turned into these
// only through the texts.

#include <QString>

#include "client/wire/EnumerationTable.h"

enum ContactPointType : int {
    ContactPointTypeEmail = 0,
    ContactPointTypeFax = 1,
    ContactPointTypeMobilePhone = 2,
    ContactPointTypePhone = 3,
    ContactPointTypeUnknown = 4,
    ContactPointTypeWebAddress = 5,
    ContactPointTypeFacebook = 6,
    ContactPointTypeGooglePlus = 7,
    ContactPointTypeLinkedIn = 8,
    ContactPointTypeTwitter = 9,
    ContactPointTypeBiip = 10,
    ContactPointTypeInstagram = 11,
    ContactPointTypePinterest = 12,
    ContactPointTypeSkype = 13,
    ContactPointTypeYouTube = 14,
    ContactPointTypeText = 15,
};

// Its texts, in table order.
const EnumerationTable& contactPointTypeTable();

// Texts outside the table give ContactPointTypeUnknown ("UNKNOWN" itself is in the table).
using ContactPointTypeHelper =
    EnumerationHelper<ContactPointType, ContactPointTypeUnknown, &contactPointTypeTable>;
