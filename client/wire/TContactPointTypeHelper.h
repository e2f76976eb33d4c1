#pragma once

// The kinds of contact point as the directory service names them, and their wire texts.

#include <QString>

#include "client/wire/EnumerationTable.h"

enum TContactPointType : int {
    TContactPointTypeNotRecognised = 0,
    TContactPointTypeEmail = 1,
    TContactPointTypeFax = 2,
    TContactPointTypeWebAddress = 3,
    TContactPointTypeMobilePhone = 4,
    TContactPointTypePhone = 5,
    TContactPointTypeFacebook = 6,
    TContactPointTypeGooglePlus = 7,
    TContactPointTypeLinkedIn = 8,
    TContactPointTypeTwitter = 9,
    TContactPointTypeBiip = 10,
    TContactPointTypeInstagram = 11,
    TContactPointTypePinterest = 12,
    TContactPointTypeSkype = 13,
    TContactPointTypeYouTube = 14,
    TContactPointTypeUnknown = 15,
    TContactPointTypeText = 16,
};

// Its texts, in table order.
const EnumerationTable& wireContactPointTypeTable();

// Texts outside the table give 0.
using TContactPointTypeHelper =
    EnumerationHelper<TContactPointType, TContactPointTypeNotRecognised, &wireContactPointTypeTable>;
