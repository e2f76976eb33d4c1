/*
 * Fetches the ad networks' weights from the service locator on a one-thread pool and parses them
 * into weighted values. fetchWeightedValues runs the blocking lookup there, parses the JSON and
 * posts done to the main queue tied to this object. The destructor waits for the pool, so no
 * running lookup outlives the object.
 */
#include "PLIXWeightedValueDataSource.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "lib/QVPlixProvider.h"
#include "platform/foundation/MainQueue.h"

PLIXWeightedValueDataSource::PLIXWeightedValueDataSource(QObject* parent)
    : WeightedValueDataSource(parent) {
    // One thread makes overlapping fetches run one at a time, in call order.
    m_backgroundQueue.setMaxThreadCount(1);
}

PLIXWeightedValueDataSource::~PLIXWeightedValueDataSource() {
    m_backgroundQueue.waitForDone();
}

void PLIXWeightedValueDataSource::fetchWeightedValues(Completion done) {
    m_backgroundQueue.start([this, done = std::move(done)] {
        const QList<WeightedValue> values =
            weightedValuesFromJson(QVPlixProvider::uriForServiceId(kServiceId, kFallbackValue));
        foundation::MainQueue::async(this, [done, values] { done(values); });
    });
}

QList<WeightedValue> PLIXWeightedValueDataSource::weightedValuesFromJson(const QString& json) {
    return weightedValuesFromDict(QJsonDocument::fromJson(json.toUtf8()).object().toVariantMap());
}

// Weights are read at float precision, as the service writes them.
QList<WeightedValue> PLIXWeightedValueDataSource::weightedValuesFromDict(const QVariantMap& dict) {
    QList<WeightedValue> values;
    for (auto entry = dict.cbegin(); entry != dict.cend(); ++entry)
        values.append(WeightedValue(entry.key(), double(entry.value().toFloat())));
    return values;
}
