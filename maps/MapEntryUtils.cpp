/*
 * Maps entries to pin models by their dynamic type: a place uses its own text and post area, a
 * company or person its name and street address. Entries of other types or without a valid
 * position are dropped, and the list helpers keep the input order.
 */
#include "MapEntryUtils.h"

#include "client/model/AddressEntry.h"
#include "client/model/CompanyEntry.h"
#include "client/model/PersonEntry.h"

namespace {

// A person or company: its name over its street address.
template <typename Listed>
std::optional<MapEntry> mapEntryAtStreetAddress(const std::shared_ptr<Entry>& entry) {
    // A failed cast only means the entry is of another type, not that its position is missing.
    const auto listed = std::dynamic_pointer_cast<Listed>(entry);
    if (!listed)
        return std::nullopt;
    return MapEntry(listed->name, listed->streetAddress.displayValue, listed->coordinate(), entry);
}

} // namespace

std::optional<MapEntry> MapEntryUtils::createMapEntry(const std::shared_ptr<Entry>& entry) {
    if (!entry)
        return std::nullopt;
    // Places are tried first and use their own validity test.
    if (const auto place = std::dynamic_pointer_cast<AddressEntry>(entry)) {
        if (!place->hasValidCoordinate())
            return std::nullopt;
        return MapEntry(place->displayValue, place->postArea, place->coordinate(), entry);
    }
    // Company is tried before person; the first cast that works gives the texts.
    std::optional<MapEntry> mapEntry = mapEntryAtStreetAddress<CompanyEntry>(entry);
    if (!mapEntry)
        mapEntry = mapEntryAtStreetAddress<PersonEntry>(entry);
    // For companies and persons the position is checked on the base entry, after the texts are
    // built.
    if (!mapEntry || !entry->hasValidCoordinate())
        return std::nullopt;
    return mapEntry;
}

QList<MapEntry> MapEntryUtils::makeAnnotationForEntryGroups(const QList<EntryGroup>& groups) {
    QList<MapEntry> mapEntries;
    for (const EntryGroup& group : groups)
        addEntries(group.entries, mapEntries);
    return mapEntries;
}

QList<MapEntry> MapEntryUtils::makeAnnotationsForEntries(const QList<std::shared_ptr<Entry>>& entries) {
    QList<MapEntry> mapEntries;
    addEntries(entries, mapEntries);
    return mapEntries;
}

void MapEntryUtils::addEntries(const QList<std::shared_ptr<Entry>>& entries, QList<MapEntry>& mapEntries) {
    for (const std::shared_ptr<Entry>& entry : entries)
        addMapEntry(createMapEntry(entry), mapEntries);
}

void MapEntryUtils::addMapEntry(const std::optional<MapEntry>& mapEntry,
                                QList<MapEntry>& mapAnnotationGroup) {
    if (mapEntry)
        mapAnnotationGroup.append(*mapEntry);
}
