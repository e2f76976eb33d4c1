/*
 * Answers each start or update request with the stored coordinate, stamped with the current time,
 * from a zero-delay timer on this object's thread.
 */
#include "FixedPositionSource.h"

#include <QDateTime>
#include <QTimer>

namespace location {

FixedPositionSource::FixedPositionSource(const QGeoCoordinate& coordinate, QObject* parent)
    : QGeoPositionInfoSource(parent)
    , m_coordinate(coordinate) {}

QGeoPositionInfo FixedPositionSource::lastKnownPosition(bool) const {
    // Until the first delivery has fired, the result is an invalid position, as from a source that
    // has had no fix yet.
    return m_delivered ? QGeoPositionInfo(m_coordinate, QDateTime::currentDateTimeUtc()) : QGeoPositionInfo();
}

void FixedPositionSource::startUpdates() {
    deliverSoon();
}

void FixedPositionSource::stopUpdates() {}

void FixedPositionSource::requestUpdate(int) {
    deliverSoon();
}

void FixedPositionSource::deliverSoon() {
    // Like a real source, answers after the caller has returned.
    QTimer::singleShot(0, this, [this] {
        m_delivered = true;
        emit positionUpdated(QGeoPositionInfo(m_coordinate, QDateTime::currentDateTimeUtc()));
    });
}

} // namespace location
