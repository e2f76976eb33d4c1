#pragma once

// Asks the map vendor's route service for a car route between two coordinates, with step
// descriptions, at the URL template kConstantsKey of Constants.plist ({from} and {to}: latitude and
// longitude joined by a comma). The delegate hears of the route or the failure later on the GUI
// thread; a new request drops the answer of the one before. GUI thread only; owned by its parent;
// the delegate is not owned.

#include <QJsonObject>
#include <QLatin1StringView>
#include <QObject>

#include "platform/mapkit/Coordinate.h"
#include "platform/mapkit/MapServiceRequest.h"
#include "platform/mapkit/RoutePlannerDelegate.h"
#include "platform/mapkit/RouteReply.h"
#include "platform/mapkit/ServiceUrlTemplate.h"
#include "platform/ui/WeakDelegate.h"

namespace mapkit {

class RoutePlanner : public QObject {
    Q_OBJECT

public:
    static constexpr QLatin1StringView kConstantsKey{"MapRouteURLTemplate"};

    RoutePlanner(RoutePlannerDelegate* delegate, QObject* parent);

    RoutePlannerDelegate* delegate() const { return m_delegate.get(); }

    void planRoute(const Coordinate& from, const Coordinate& to);

    // The route service's JSON reply as a route.
    static RouteReply routeFromReply(const QJsonObject& reply);

private:
    void deliverRoute(const QJsonObject& reply);
    void deliverFailure(const foundation::Error& error);

    ui::WeakDelegate<RoutePlannerDelegate> m_delegate;
    ServiceUrlTemplate m_urlTemplate;
    MapServiceRequest* m_request;
};

} // namespace mapkit
