/*
 * Drives one position source for one client: startUpdatingLocation records the wish and starts the
 * source only once Authorization allows it, authorisation notifications restart or stop it, and
 * fixes pass a distance filter before locationUpdated. Failures from the source or from
 * startIfAllowed become errors in kErrorDomain, the latter emitted from a zero-delay timer.
 */
#include "LocationService.h"

#include <QTimer>

#include "platform/foundation/NotificationCenter.h"

#include "Authorization.h"
#include "GeoDistance.h"
#include "PositionSourceFactory.h"

namespace location {

namespace {

// Accuracies finer than this need satellite positioning.
constexpr double kCoarseAccuracyMetres = 100;

ErrorCode codeForSourceError(QGeoPositionInfoSource::Error error) {
    // Only AccessError maps to ErrorDenied; any other source error reads as an unknown location.
    return error == QGeoPositionInfoSource::AccessError ? ErrorDenied : ErrorLocationUnknown;
}

} // namespace

LocationService::LocationService(QObject* parent)
    : QObject(parent)
    , m_source(PositionSourceFactory::createSource(this)) {
    foundation::NotificationCenter::defaultCenter().addObserver(
        this, kAuthorizationDidChangeNotification, [this](const QVariantMap&) { authorizationChanged(); });
    // Without a source the service still observes authorisation, so a later start reports
    // ErrorLocationUnknown.
    if (!m_source)
        return;
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, &LocationService::sourceUpdated);
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, &LocationService::sourceFailed);
}

LocationService::~LocationService() {
    foundation::NotificationCenter::defaultCenter().removeObserver(this);
    stopUpdatingLocation();
}

void LocationService::setDesiredAccuracy(double metres) {
    m_desiredAccuracy = metres;
    // E.g. 50 m prefers satellite methods, while 100 m or more allows every method.
    if (m_source)
        m_source->setPreferredPositioningMethods(metres < kCoarseAccuracyMetres
                                                     ? QGeoPositionInfoSource::SatellitePositioningMethods
                                                     : QGeoPositionInfoSource::AllPositioningMethods);
}

void LocationService::requestWhenInUseAuthorization() {
    Authorization::requestWhenInUse();
}

void LocationService::startUpdatingLocation() {
    m_updatesWanted = true;
    startIfAllowed();
}

void LocationService::startIfAllowed() {
    if (Authorization::status() == NotDetermined)
        return; // waits for the user's answer
    // A refusal is reported without clearing m_updatesWanted, so a later allowing answer still
    // starts updates through authorizationChanged.
    if (!Authorization::allowsUpdates())
        failSoon(ErrorDenied);
    else if (!m_source)
        failSoon(ErrorLocationUnknown);
    else
        startSource();
}

void LocationService::startSource() {
    if (!m_updating)
        m_firstFixDue = true;
    m_updating = true;
    m_source->startUpdates();
}

void LocationService::stopUpdatingLocation() {
    m_updatesWanted = false;
    stopSource();
}

void LocationService::stopSource() {
    m_updating = false;
    if (m_source)
        m_source->stopUpdates();
}

void LocationService::authorizationChanged() {
    if (!m_updatesWanted)
        return;
    // Stopping first means a refusal both halts the source and, through startIfAllowed, reports
    // ErrorDenied; an allowing answer only restarts.
    if (!Authorization::allowsUpdates())
        stopSource();
    startIfAllowed();
}

void LocationService::sourceUpdated(const QGeoPositionInfo& location) {
    // E.g. with a 50 m filter and the last fix at A, a fix 30 m from A is dropped and one 60 m
    // away passes; dropped fixes leave m_lastFix at A, so small steps add up against it.
    if (!m_firstFixDue && !movedEnoughSinceLastFix(location))
        return;
    m_firstFixDue = false;
    const QGeoPositionInfo previous = m_lastFix;
    m_lastFix = location;
    emit locationUpdated(location, previous);
}

void LocationService::sourceFailed(QGeoPositionInfoSource::Error error) {
    if (error != QGeoPositionInfoSource::NoError)
        emit failed(foundation::Error(QString::fromLatin1(kErrorDomain), codeForSourceError(error)));
}

bool LocationService::movedEnoughSinceLastFix(const QGeoPositionInfo& location) const {
    const QGeoCoordinate from = m_lastFix.coordinate();
    const QGeoCoordinate to = location.coordinate();
    // An invalid coordinate on either side cannot be measured, so the fix passes; with filter 0
    // every valid fix passes, since distances are never negative.
    return !from.isValid() || !to.isValid() || GeoDistance::metres(from, to) >= m_distanceFilter;
}

void LocationService::failSoon(ErrorCode code) {
    // Failures arrive after the caller has returned, as from a real source.
    QTimer::singleShot(
        0, this, [this, code] { emit failed(foundation::Error(QString::fromLatin1(kErrorDomain), code)); });
}

} // namespace location
