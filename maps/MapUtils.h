#pragma once

// Pin models for the maps of the result screens, the coordinate rule that decides which entries
// get a pin, and the own-position pin model. GUI thread only.

#include <optional>

#include <QGeoCoordinate>
#include <QList>
#include <QStringList>

#include "client/search/SearchResult.h"
#include "maps/MapEntry.h"

class BaseCellScrollView;

namespace ui {
class View;
}

class MapUtils {
public:
    // The entry model's rule: a valid latitude and longitude, both more than 1 degree from 0.
    static bool isValid(const QGeoCoordinate& coordinate);
    // Exactly four lists of pin models: persons, companies, places and nearby companies.
    static QList<QList<MapEntry>> prepareMapAnnotationsFor(const SearchResult& result);
    // The pin models of the entry rows now in a result list, in row order.
    static QList<MapEntry> mapAnnotationsForSelectionType(const BaseCellScrollView& list);
    // Moves the container's map view (its first subview) to the container's top left, keeping its size.
    static void adjustMapFrameFor(ui::View* container);
    // The pin models plus a blue dot without callout at the last known position, when there is
    // one; otherwise the given list itself.
    static QList<MapEntry> addOwnPositionToAnnotations(const QList<MapEntry>& mapEntries);
    // The titles of the map-style switches: vector, aerial photo, hybrid.
    static QStringList mapStyleTitles();
    // That blue dot at the last known position; nothing while the position is unknown.
    static std::optional<MapEntry> ownPositionEntry();
    // The blue dot's image.
    static inline const QString kOwnPositionImage = QStringLiteral("icon_blue_ball.png");
};
