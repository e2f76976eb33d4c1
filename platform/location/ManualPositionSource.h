#pragma once

// A test double of the position source: the test delivers fixes and failures when it wants and
// sees whether updates were asked for. Fixes reach listeners only while updates run, as from a
// real source. GUI thread only.

#include <QGeoCoordinate>
#include <QGeoPositionInfoSource>

namespace location {

class ManualPositionSource : public QGeoPositionInfoSource {
    Q_OBJECT

public:
    explicit ManualPositionSource(QObject* parent = nullptr);

    // Emits a fix at the coordinate (an invalid one too) while updates run or one update was
    // requested; returns whether it did.
    bool deliver(const QGeoCoordinate& coordinate);
    void fail(Error error);
    bool isUpdating() const { return m_updating; }

    QGeoPositionInfo lastKnownPosition(bool fromSatellitePositioningMethodsOnly = false) const override;
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return m_error; }

    void startUpdates() override { m_updating = true; }
    void stopUpdates() override { m_updating = false; }
    void requestUpdate(int) override { m_updateRequested = true; }

private:
    bool m_updating = false;
    bool m_updateRequested = false;
    Error m_error = NoError;
    QGeoPositionInfo m_last;
};

// Installs a manual source for every LocationService made during the guard's lifetime, and
// starts and ends it with the first launch's authorisation.
class ManualPositionSourceScope {
public:
    ManualPositionSourceScope();
    ~ManualPositionSourceScope();
    Q_DISABLE_COPY_MOVE(ManualPositionSourceScope)
    ManualPositionSource source;
};

} // namespace location
