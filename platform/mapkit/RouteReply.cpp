/*
 * Packs the route into the variant dictionary that route callbacks carry, with the time nested
 * under kRouteCostKey.
 */
#include "RouteReply.h"

namespace mapkit {

QVariantMap RouteReply::toDictionary() const {
    return {
        {kBoundingBoxKey, QVariant::fromValue(box)},
        {kDescriptionKey, QVariant::fromValue(steps)},
        {kGeometryKey, QVariant::fromValue(geometry)},
        {kRouteCostKey, QVariantMap{{kTimeKey, timeMinutes}}},
    };
}

} // namespace mapkit
