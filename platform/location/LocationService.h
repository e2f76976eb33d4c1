#pragma once

// One client of the device position: starts and stops a position source chosen by
// PositionSourceFactory, passes on the first fix after updates start and then each fix once the
// device has moved at least the distance filter from the last one, and reports failures, refusal
// included, as errors. Updates asked for follow the user's answer: they start once it allows them
// and stop, with the refusal reported, once it does not. GUI thread only; owns its source unless a
// test installed one.

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QObject>
#include <QPointer>

#include "platform/foundation/Error.h"

namespace location {

inline constexpr const char* kErrorDomain = "kCLErrorDomain";

enum ErrorCode {
    ErrorLocationUnknown = 0,
    ErrorDenied = 1,
};

class LocationService : public QObject {
    Q_OBJECT

public:
    explicit LocationService(QObject* parent = nullptr);
    // Stops the updates it started.
    ~LocationService() override;

    // Metres the device must move before the next fix is passed on; 0 passes every fix.
    void setDistanceFilter(double metres) { m_distanceFilter = metres; }
    double distanceFilter() const { return m_distanceFilter; }
    // The accuracy in metres the app wants; fine accuracy prefers satellite positioning.
    void setDesiredAccuracy(double metres);
    double desiredAccuracy() const { return m_desiredAccuracy; }

    void requestWhenInUseAuthorization();
    // Without the user's permission, reports the refusal instead of starting, and starts once the
    // user allows it. Starting again while updates run brings no new first fix.
    void startUpdatingLocation();
    void stopUpdatingLocation();

signals:
    // A new fix and the one passed on before it (an invalid QGeoPositionInfo at first).
    void locationUpdated(const QGeoPositionInfo& location, const QGeoPositionInfo& previousLocation);
    void failed(const foundation::Error& error);

private:
    void startIfAllowed();
    void authorizationChanged();
    void startSource();
    void stopSource();
    void sourceUpdated(const QGeoPositionInfo& location);
    void sourceFailed(QGeoPositionInfoSource::Error error);
    bool movedEnoughSinceLastFix(const QGeoPositionInfo& location) const;
    void failSoon(ErrorCode code);

    QPointer<QGeoPositionInfoSource> m_source;
    double m_distanceFilter = 0;
    double m_desiredAccuracy = 0;
    QGeoPositionInfo m_lastFix;
    // Whether the app asked for updates and did not stop them since.
    bool m_updatesWanted = false;
    // Whether the source runs.
    bool m_updating = false;
    // Whether the next fix opens a run of updates, so passes on however little the device moved.
    bool m_firstFixDue = false;
};

} // namespace location
