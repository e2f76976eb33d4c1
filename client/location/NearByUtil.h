#pragma once

// Distances from the last known position to entries, and their short texts: puts the nearby
// results of a search into one list nearest first, and gives the distance of a company or of a
// person's address. Class-level operations only; GUI thread, as it reads the shared
// LocationManager.

#include <memory>
#include <optional>

#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QList>
#include <QString>

#include "client/model/CompanyEntry.h"
#include "client/model/EntryGroup.h"
#include "client/model/StreetAddress.h"

class NearByUtil {
public:
    using Entries = QList<std::shared_ptr<Entry>>;

    // The groups' entries in one list, nearest first and in group order among equals, entries
    // without a valid coordinate last; sets each company's distance and text on the way.
    // nullopt without a last known location.
    static std::optional<Entries> sortByEvaluatedDistanceAsSingleList(const QList<EntryGroup>& groups);
    // The entries of the first group, then of the second, and so on; the group names are dropped.
    static Entries flatCompanyEntriesStructureWithoutHeaders(const QList<EntryGroup>& groups);
    // A company with a valid coordinate gets its distance from the location and its text; one
    // without gets the largest distance, which sorts it last, and no text. Entries that are no
    // companies carry no distance and sort last too.
    static void updateDistancesOnCompanyEntries(const Entries& entries, const QGeoPositionInfo& location);
    // From the last known location; unchanged without one or without a valid coordinate.
    static void updateDistanceOnCompanyEntry(CompanyEntry& entry);
    static void updateDistanceOnCompanyEntry(CompanyEntry& entry, const QGeoPositionInfo& location);
    // The text of the distance to the address; a null text without a last known location or
    // without a valid coordinate.
    static QString convertToDistanceText(const StreetAddress& address);
    static double calcDistanceFromLocation(const QGeoPositionInfo& location,
                                           const QGeoCoordinate& coordinate);
    // Whole metres (halves away from zero): "%.0f m" below 1000, else "%.1f km" of them.
    static QString formatDistance(double metres);
};
