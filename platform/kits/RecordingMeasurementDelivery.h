#pragma once

// A test double for the measurement kit: keeps every report instead of sending it.

#include <QList>

#include "platform/kits/MeasurementDelivery.h"

namespace kits {

class RecordingMeasurementDelivery final : public MeasurementDelivery {
public:
    struct Report {
        QString site;
        QString application;
        QVariantMap values;
    };

    void deliver(const QString& site, const QString& application, const QVariantMap& values) override {
        reports.append({site, application, values});
    }

    QList<Report> reports;
};

} // namespace kits
