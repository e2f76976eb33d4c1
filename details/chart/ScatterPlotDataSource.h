#pragma once

// Gives a scatter plot its points: how many there are and each point's coordinates.

#include <cstddef>

namespace chart {

class ScatterPlotDataSource {
public:
    enum Field { kFieldX = 0, kFieldY = 1 };

    virtual ~ScatterPlotDataSource() = default;
    virtual std::size_t numberOfRecords() const = 0;
    // The record's x for kFieldX, its y for any other field.
    virtual float number(int field, std::size_t recordIndex) const = 0;
};

} // namespace chart
