/*
 * Projects coordinates to and from EPSG:3857 through a transformer made by the projection module,
 * one per thread, and turns any failure into the point (0, 0).
 */
#include "WebMercator.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/foundation/ModuleLoader.h"
#include "platform/mapkit/CoordinateTransformer.h"

namespace mapkit {

namespace {

// This thread's transformer; nullptr when the projection module could not be loaded.
CoordinateTransformer* threadTransformer() {
    // As a function-local static, the module loads once, on the first projection on any thread.
    static const auto module = foundation::ModuleLoader::load<CoordinateTransformer*()>(
        QStringLiteral(PROJECTION_MODULE), "createCoordinateTransformer");
    // Each thread builds its own transformer on first use and deletes it when the thread ends. It
    // stays null when the module or its factory is missing.
    thread_local const std::unique_ptr<CoordinateTransformer> transformer(module.function ? module.function()
                                                                                          : nullptr);
    return transformer.get();
}

// (first, second) in the source system's axis order, or nothing when it cannot be converted.
std::optional<QPointF> transform(int sourceCode, int targetCode, double first, double second) {
    CoordinateTransformer* transformer = threadTransformer();
    if (!transformer) {
        return std::nullopt;
    }
    return transformer->transform(sourceCode, targetCode, QPointF(first, second));
}

} // namespace

QPointF WebMercator::project(const Coordinate& coordinate) {
    // Only WGS 84 input is clamped, and there x is the latitude: 89 becomes kMaxLatitude.
    const double first = coordinate.crs == Coordinate::kWgs84
                             ? std::clamp(coordinate.x, -kMaxLatitude, kMaxLatitude)
                             : coordinate.x;
    return transform(coordinate.crs, kCode, first, coordinate.y).value_or(QPointF());
}

Coordinate WebMercator::unproject(const QPointF& metres) {
    const QPointF degrees = transform(kCode, Coordinate::kWgs84, metres.x(), metres.y()).value_or(QPointF());
    return Coordinate{degrees.x(), degrees.y(), Coordinate::kWgs84};
}

} // namespace mapkit
