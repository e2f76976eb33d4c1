/*
 * Lets a test push fixes and errors by hand; the scope guard resets authorisation and installs its
 * source in the factory, undoing both in reverse order on destruction.
 */
#include "ManualPositionSource.h"

#include <QDateTime>

#include "Authorization.h"
#include "PositionSourceFactory.h"

namespace location {

ManualPositionSource::ManualPositionSource(QObject* parent)
    : QGeoPositionInfoSource(parent) {}

bool ManualPositionSource::deliver(const QGeoCoordinate& coordinate) {
    if (!m_updating && !m_updateRequested)
        return false;
    // A single requested update is consumed by one delivery, while running updates keep accepting
    // fixes.
    m_updateRequested = false;
    m_last = QGeoPositionInfo(coordinate, QDateTime::currentDateTimeUtc());
    emit positionUpdated(m_last);
    return true;
}

void ManualPositionSource::fail(Error error) {
    m_error = error;
    emit errorOccurred(error);
}

QGeoPositionInfo ManualPositionSource::lastKnownPosition(bool) const {
    return m_last;
}

ManualPositionSourceScope::ManualPositionSourceScope() {
    Authorization::reset();
    PositionSourceFactory::useSource(&source);
}

ManualPositionSourceScope::~ManualPositionSourceScope() {
    PositionSourceFactory::useSystemSource();
    Authorization::reset();
}

} // namespace location
