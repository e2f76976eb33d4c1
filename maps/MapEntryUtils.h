#pragma once

// Turns directory entries into pin models, dropping those without a valid position. Any order of
// the input is kept. GUI thread (entries live there).

#include <memory>
#include <optional>

#include <QList>

#include "client/model/Entry.h"
#include "client/model/EntryGroup.h"
#include "maps/MapEntry.h"

class MapEntryUtils {
public:
    // A person or company at its street address, or a place at its own position; nothing for
    // other entries or an entry without a valid position.
    static std::optional<MapEntry> createMapEntry(const std::shared_ptr<Entry>& entry);
    // The entries of every group, group by group.
    static QList<MapEntry> makeAnnotationForEntryGroups(const QList<EntryGroup>& groups);
    static QList<MapEntry> makeAnnotationsForEntries(const QList<std::shared_ptr<Entry>>& entries);
    static void addEntries(const QList<std::shared_ptr<Entry>>& entries, QList<MapEntry>& mapEntries);
    // Adds the pin model when there is one.
    static void addMapEntry(const std::optional<MapEntry>& mapEntry, QList<MapEntry>& mapAnnotationGroup);
};
