#pragma once

// The audience-measurement kit's measurement object: made for one site and application, it
// commits dictionaries of values (a page under kContentKey, or one of the lifecycle values) to the
// installed delivery. GUI thread only.

#include <QString>
#include <QVariantMap>

namespace kits {

class MeasurementDelivery;

class AudienceMeasurement {
public:
    static inline const QString kContentKey = QStringLiteral("cp");
    static inline const QString kApplicationStarted = QStringLiteral("app-started");
    static inline const QString kApplicationForeground = QStringLiteral("app-foreground");
    static inline const QString kApplicationBackground = QStringLiteral("app-background");
    static inline const QString kApplicationClosed = QStringLiteral("app-closed");

    AudienceMeasurement(QString site, QString application);

    QString site() const { return m_site; }
    QString application() const { return m_application; }
    void commit(const QVariantMap& values) const;

    // Installs a delivery (not owned), such as a RecordingMeasurementDelivery in tests; nullptr
    // restores the HTTP delivery to the bundle's endpoint.
    static void setDelivery(MeasurementDelivery* delivery);

private:
    static MeasurementDelivery& delivery();

    QString m_site;
    QString m_application;
};

} // namespace kits
