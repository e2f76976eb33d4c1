/*
 * Works out distances from the shared LocationManager's last known fix. Each company entry keeps
 * its distance and text. Sorting compares those stored distances, so they are refreshed first for
 * the same fix. Anything without a distance gets kNoDistance, which places it after every real
 * one. The free lastKnownLocation reads the fix anew at each call.
 */
#include "NearByUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/location/LocationManager.h"
#include "platform/foundation/Format.h"
#include "platform/location/GeoDistance.h"

namespace {

// The largest double, so it compares after any real distance; entries holding it are equal to each
// other, and the stable sort keeps their order.
constexpr double kNoDistance = std::numeric_limits<double>::max();
constexpr double kMetresPerKilometre = 1000;

// Null for an entry that is no CompanyEntry, and for a null pointer.
CompanyEntry* asCompany(const std::shared_ptr<Entry>& entry) {
    return dynamic_cast<CompanyEntry*>(entry.get());
}

double sortDistance(const std::shared_ptr<Entry>& entry) {
    const CompanyEntry* company = asCompany(entry);
    // Reads the distance stored on the entry, so it is only current once
    // updateDistancesOnCompanyEntries has run for this fix.
    return company ? company->distance : kNoDistance;
}

std::optional<QGeoPositionInfo> lastKnownLocation() {
    return LocationManager::sharedLocationManager()->lastKnownLocation();
}

} // namespace

std::optional<NearByUtil::Entries>
NearByUtil::sortByEvaluatedDistanceAsSingleList(const QList<EntryGroup>& groups) {
    const std::optional<QGeoPositionInfo> location = lastKnownLocation();
    if (!location)
        return std::nullopt;
    Entries entries = flatCompanyEntriesStructureWithoutHeaders(groups);
    updateDistancesOnCompanyEntries(entries, *location);
    // Stable, so equal distances keep the flattened order. For example, two companies both 250 m
    // away, from groups 1 and 2, stay in that order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& left, const auto& right) {
        return sortDistance(left) < sortDistance(right);
    });
    return entries;
}

NearByUtil::Entries NearByUtil::flatCompanyEntriesStructureWithoutHeaders(const QList<EntryGroup>& groups) {
    Entries entries;
    for (const EntryGroup& group : groups)
        entries.append(group.entries);
    return entries;
}

void NearByUtil::updateDistancesOnCompanyEntries(const Entries& entries, const QGeoPositionInfo& location) {
    for (const std::shared_ptr<Entry>& entry : entries) {
        CompanyEntry* company = asCompany(entry);
        if (!company)
            continue;
        if (company->streetAddress.hasValidCoordinate()) {
            updateDistanceOnCompanyEntry(*company, location);
        } else {
            // Cleared so that a distance and text from an earlier fix neither sorts nor shows.
            company->distance = kNoDistance;
            company->distanceDisplayValue = QString();
        }
    }
}

void NearByUtil::updateDistanceOnCompanyEntry(CompanyEntry& entry) {
    const std::optional<QGeoPositionInfo> location = lastKnownLocation();
    // Without a fix or a valid coordinate, the entry keeps whatever distance and text it had.
    if (location && entry.streetAddress.hasValidCoordinate())
        updateDistanceOnCompanyEntry(entry, *location);
}

void NearByUtil::updateDistanceOnCompanyEntry(CompanyEntry& entry, const QGeoPositionInfo& location) {
    entry.distance = calcDistanceFromLocation(location, entry.streetAddress.coordinate);
    entry.distanceDisplayValue = formatDistance(entry.distance);
}

QString NearByUtil::convertToDistanceText(const StreetAddress& address) {
    const std::optional<QGeoPositionInfo> location = lastKnownLocation();
    if (!location || !address.hasValidCoordinate())
        return QString();
    return formatDistance(calcDistanceFromLocation(*location, address.coordinate));
}

double NearByUtil::calcDistanceFromLocation(const QGeoPositionInfo& location,
                                            const QGeoCoordinate& coordinate) {
    return location::GeoDistance::metres(location.coordinate(), coordinate);
}

QString NearByUtil::formatDistance(double metres) {
    // Rounding comes before the threshold. For example, 999.4 m rounds to 999 and gives "999 m",
    // while 999.5 m rounds to 1000 and gives "1.0 km".
    const double wholeMetres = std::round(metres);
    if (wholeMetres < kMetresPerKilometre)
        return foundation::Format::fill(QStringLiteral("%.0f m"), {wholeMetres});
    // The rounded metres are divided. For example, 1549 m gives 1.549, shown as "1.5 km".
    return foundation::Format::fill(QStringLiteral("%.1f km"), {wholeMetres / kMetresPerKilometre});
}
