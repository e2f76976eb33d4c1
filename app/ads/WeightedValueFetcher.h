#pragma once

// Makes a weighted random choice between the values its data source fetches. GUI thread only;
// owns the data source.

#include <functional>
#include <memory>

#include <QString>

#include "app/ads/WeightedValueDataSource.h"

class WeightedValueFetcher {
public:
    explicit WeightedValueFetcher(std::unique_ptr<WeightedValueDataSource> dataSource);

    WeightedValueDataSource* dataSource() const { return m_dataSource.get(); }
    // Runs chosen with the chosen value once the values are in; not at all without a choice.
    void performWeightedSelection(std::function<void(const QString& value)> chosen);

private:
    std::unique_ptr<WeightedValueDataSource> m_dataSource;
};
