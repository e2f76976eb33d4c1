#pragma once

// Distances between positions on the earth, and the distance texts of the directory replies.

#include <QString>

#include <optional>

namespace devserver {

struct Position {
    double lat = 0;
    double lon = 0;
};

class GeoDistance {
public:
    // Great-circle distance in metres.
    static double metres(const Position& from, const Position& to);
    // "350 m" below a kilometre, else "1,2 km".
    static QString text(double metres);
    // A position the directory counts as real: valid degrees, both more than one degree from 0.
    static bool isUsable(const Position& position);
};

} // namespace devserver
