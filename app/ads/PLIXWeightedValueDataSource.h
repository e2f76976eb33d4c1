#pragma once

// The ad networks' weights from the service locator: the answer for "5775kv-adweight" is a JSON
// object text that maps each network's name to its weight, written as text. The lookup blocks,
// so it runs on a queue of the data source's own; the answer comes back on the GUI thread unless
// the data source has gone. Every failure of the lookup gives the fallback weights.

#include <QThreadPool>
#include <QVariantMap>

#include "app/ads/WeightedValueDataSource.h"

class PLIXWeightedValueDataSource : public WeightedValueDataSource {
    Q_OBJECT

public:
    static inline const QString kServiceId = QStringLiteral("5775kv-adweight");
    // Nothing from the third network; the second and the banner network in use half each.
    static inline const QString kFallbackValue =
        QStringLiteral(R"({"adform":"0.0","mads":"0.5","widespace":"0.5"})");

    explicit PLIXWeightedValueDataSource(QObject* parent = nullptr);
    // Waits for a running lookup.
    ~PLIXWeightedValueDataSource() override;

    void fetchWeightedValues(Completion done) override;

    // One value per entry, the entry's number (or number written as text) as its weight, in the
    // object's order; none for anything but an object.
    static QList<WeightedValue> weightedValuesFromDict(const QVariantMap& dict);
    static QList<WeightedValue> weightedValuesFromJson(const QString& json);

private:
    QThreadPool m_backgroundQueue;
};
