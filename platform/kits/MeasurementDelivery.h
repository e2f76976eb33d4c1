#pragma once

// Where the audience-measurement kit sends its reports. GUI thread only.

#include <QString>
#include <QVariantMap>

namespace kits {

class MeasurementDelivery {
public:
    virtual ~MeasurementDelivery() = default;
    virtual void deliver(const QString& site, const QString& application, const QVariantMap& values) = 0;
};

} // namespace kits
