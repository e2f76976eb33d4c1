#pragma once

// A row of a table: its section and its row within the section.

#include <QHashFunctions>

namespace ui {

struct IndexPath {
    int section = 0;
    int row = 0;
    friend bool operator==(const IndexPath&, const IndexPath&) = default;
};

inline size_t qHash(const IndexPath& path, size_t seed = 0) {
    return qHashMulti(seed, path.section, path.row);
}

} // namespace ui
