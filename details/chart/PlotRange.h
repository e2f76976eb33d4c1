#pragma once

// A stretch of one data coordinate: where it starts and how long it is (a value type).

#include <algorithm>
#include <cmath>

namespace chart {

struct PlotRange {
    double location = 0;
    double length = 1;

    double end() const { return location + length; }
    double midpoint() const { return location + length / 2; }

    // The range that runs from the smaller to the larger of the two values.
    static PlotRange spanning(double first, double second) {
        return {std::min(first, second), std::abs(second - first)};
    }
    // The same midpoint, the length times the factor.
    PlotRange expandedByFactor(double factor) const {
        const double expandedLength = length * factor;
        return {midpoint() - expandedLength / 2, expandedLength};
    }
    friend bool operator==(const PlotRange&, const PlotRange&) = default;
};

} // namespace chart
