#pragma once

// How route planning reports to the route screen: a plan started and ended or failed, and the
// names found for the start and the destination. The delegate must be a QObject; the planner does
// not own it.

#include <optional>

#include <QVariantMap>

#include "maps/ReverseGeocodeResult.h"

class DirectionsManagerDelegate {
public:
    virtual ~DirectionsManagerDelegate() = default;

    // initial: the plan is the screen's first one, so no route is shown yet.
    virtual void directionsManagerDidStartRouteUpdate(bool initial) = 0;
    // route: the route dictionary of the map kit (mapkit::RouteReply).
    virtual void directionsManagerDidEndRouteUpdateWithRoute(const QVariantMap& route) = 0;
    virtual void directionsManagerFailedRouteUpdate() = 0;
    // No result when the reply named nothing.
    virtual void didFindReverseGeoResultForStartPoint(const std::optional<ReverseGeocodeResult>& result) = 0;
    virtual void didFindReverseGeoResultForStopPoint(const std::optional<ReverseGeocodeResult>& result) = 0;
};
