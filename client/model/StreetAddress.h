#pragma once

// The street address of a person or company, with the position the entry is shown at.

#include <QGeoCoordinate>

#include "client/model/AddressTexts.h"
#include "client/model/EntryCoordinate.h"

struct StreetAddress : AddressTexts {
    QGeoCoordinate coordinate = EntryCoordinate::missing();

    bool hasValidCoordinate() const { return EntryCoordinate::isValid(coordinate); }
};
