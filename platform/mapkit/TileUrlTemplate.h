#pragma once

// Where map tiles are fetched from: a URL with the placeholders {source}, {style}, {z}, {x} and
// {y}, from the bundle's Constants.plist under kConstantsKey. Only http and https templates give
// URLs; the tile source name is percent-encoded once. A plain value.

#include <QLatin1StringView>
#include <QString>
#include <QUrl>

#include "platform/mapkit/TileKey.h"

namespace mapkit {

class TileUrlTemplate {
public:
    static constexpr QLatin1StringView kConstantsKey{"MapTileURLTemplate"};

    explicit TileUrlTemplate(QString pattern);
    // The template in the bundle; an empty one (no tiles) when the entry is missing.
    static TileUrlTemplate fromBundle();

    bool isUsable() const;
    // An empty URL when the template is not usable.
    QUrl urlFor(const QString& source, int style, const TileKey& key) const;

private:
    QString m_pattern;
};

} // namespace mapkit
