#pragma once

// Converts positions between two reference systems named by their EPSG codes. The projection module
// makes them (PROJ); each thread uses a transformer of its own.

#include <optional>

#include <QPointF>

namespace mapkit {

class CoordinateTransformer {
public:
    virtual ~CoordinateTransformer() = default;

    // The position (first, second) in the source system's axis order, in the target system; nothing
    // when it cannot be converted.
    virtual std::optional<QPointF> transform(int sourceCode, int targetCode, const QPointF& position) = 0;
};

} // namespace mapkit
