#pragma once

// Turns a directory hit into a person, and the parts that persons and companies share (addresses, contact
// points, positions) into the entry model. Never fails: a missing wire value leaves the field empty.

#include <memory>
#include <optional>

#include <QGeoCoordinate>

#include "client/model/AddressTexts.h"
#include "client/model/ContactPoint.h"
#include "client/model/PersonEntry.h"
#include "client/model/PostAddress.h"
#include "client/model/StreetAddress.h"
#include "client/wire/TAddressHit.h"
#include "client/wire/TContactPoint.h"
#include "client/wire/TCoordinate.h"
#include "client/wire/THit.h"
#include "client/wire/TPostAddress.h"

class PersonEntryMarshaller {
public:
    static std::shared_ptr<PersonEntry> toPersonEntry(const THit& hit);
    // Always an address; without a wire address its texts are empty and its position missing.
    static StreetAddress toStreetAddress(const std::optional<TStreetAddress>& address);
    static PostAddress toPostAddress(const std::optional<TPostAddress>& address);
    static ContactPoint toContactPoint(const TContactPoint& contactPoint);
    static QList<ContactPoint> toContactPoints(const std::optional<QList<TContactPoint>>& contactPoints);
    // The wire position; EntryCoordinate::missing() without one.
    static QGeoCoordinate toCoordinate(const std::optional<TCoordinate>& coordinate);

    // The texts that a street address and a place share.
    static AddressTexts toAddressTexts(const TStreetAddress& address);
};
