#pragma once

// One map tile in the usual z/x/y scheme: zoom level, column from the west and row from the
// north. A plain value, usable as a hash key.

#include <QHashFunctions>

namespace mapkit {

struct TileKey {
    int zoom = 0;
    int column = 0;
    int row = 0;

    // The row counted from the south, as MBTiles files store it.
    int rowFromSouth() const { return (1 << zoom) - 1 - row; }

    bool operator==(const TileKey&) const = default;
};

inline size_t qHash(const TileKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.zoom, key.column, key.row);
}

} // namespace mapkit
