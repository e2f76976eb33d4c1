#pragma once

// What a route planner tells its delegate. The delegate must be a QObject; the planner does not
// own it.

#include <QVariantMap>

#include "platform/foundation/Error.h"

namespace mapkit {

class RoutePlanner;

class RoutePlannerDelegate {
public:
    virtual ~RoutePlannerDelegate() = default;

    // route: the dictionary that RouteReply describes.
    virtual void routePlannerDidFindRoute(RoutePlanner* planner, const QVariantMap& route) = 0;
    virtual void routePlannerDidFail(RoutePlanner* planner, const foundation::Error& error) = 0;
};

} // namespace mapkit
