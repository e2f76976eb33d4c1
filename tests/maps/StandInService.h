#pragma once

// The stand-in service on a port of its own, with the bundle's directory, route, reverse-geocoding,
// tile, financial-figures and web map addresses pointing at it (StandInServer); StandInService adds a manual
// position source and a shared location manager of the test's own.

#include <QGeoCoordinate>

#include "client/location/LocationManager.h"
#include "devserver/DevServer.h"
#include "lib/QVUrlHelper.h"
#include "platform/location/ManualPositionSource.h"
#include "platform/mapkit/ReverseGeocoder.h"
#include "platform/mapkit/RoutePlanner.h"
#include "platform/mapkit/TileUrlTemplate.h"
#include "support/TestEnvironment.h"

// The position the tests' device reports: Hansenbakken 1, 0589 Oslo.
inline const QGeoCoordinate kOwnPosition(59.934224, 10.818405);

class StandInServer {
public:
    StandInServer() {
        server.listen(0);
        const QString base = server.baseUrl().toString();
        environment.useBundleWithConstants(
            {{QStringLiteral("BaseURL"), base},
             {QString(mapkit::RoutePlanner::kConstantsKey), base + "maps/route?from={from}&to={to}"},
             {QString(mapkit::ReverseGeocoder::kConstantsKey),
              base + "maps/reversegeocode?position={position}"},
             {QString(mapkit::TileUrlTemplate::kConstantsKey),
              base + "tiles/{source}/{style}/{z}/{x}/{y}.png"},
             {QStringLiteral("FinancialFiguresURL"), base + "pages/regnskap/"},
             {QVUrlHelper::kWebMapUrlKey, base + "pages/kart/"}});
    }
    Q_DISABLE_COPY_MOVE(StandInServer)

    // The route requests made so far, as their decoded queries.
    QStringList routeQueries() const {
        QStringList queries;
        for (const devserver::RecordedRequest& request : server.requests()) {
            if (request.path == QLatin1String("/maps/route"))
                queries.append(request.query.toString(QUrl::FullyDecoded));
        }
        return queries;
    }

    TestEnvironment environment;
    devserver::DevServer server;
};

class StandInService : public StandInServer {
public:
    StandInService() { LocationManager::setSharedLocationManager(&locationManager); }
    ~StandInService() { LocationManager::setSharedLocationManager(nullptr); }
    Q_DISABLE_COPY_MOVE(StandInService)

    location::ManualPositionSourceScope position;
    LocationManager locationManager;
};
