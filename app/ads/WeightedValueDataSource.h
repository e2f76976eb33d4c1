#pragma once

// Where a WeightedValueFetcher gets the weighted values to choose from. This one has none; a
// subclass fetches them. GUI thread only.

#include <functional>

#include <QList>
#include <QObject>

#include "app/ads/WeightedValue.h"

class WeightedValueDataSource : public QObject {
    Q_OBJECT

public:
    using Completion = std::function<void(const QList<WeightedValue>& values)>;

    explicit WeightedValueDataSource(QObject* parent = nullptr)
        : QObject(parent) {}

    // Runs done with the values, on the GUI thread; here at once, with none.
    virtual void fetchWeightedValues(Completion done) { done({}); }
};
