#pragma once

// A position source that stands still at one coordinate, for development on a desktop without
// a position device: each start or update request delivers the coordinate once. GUI thread only.

#include <QGeoCoordinate>
#include <QGeoPositionInfoSource>

namespace location {

class FixedPositionSource : public QGeoPositionInfoSource {
    Q_OBJECT

public:
    FixedPositionSource(const QGeoCoordinate& coordinate, QObject* parent);

    QGeoPositionInfo lastKnownPosition(bool fromSatellitePositioningMethodsOnly = false) const override;
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }

    void startUpdates() override;
    void stopUpdates() override;
    void requestUpdate(int timeout = 0) override;

private:
    void deliverSoon();

    QGeoCoordinate m_coordinate;
    bool m_delivered = false;
};

} // namespace location
