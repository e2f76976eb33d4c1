/*
 * Asks the data source for weighted values, rolls one through WeightedValueRandomizer when they
 * arrive and passes its string to chosen. An empty list or a zero total weight gives no call.
 */
#include "WeightedValueFetcher.h"

#include "app/ads/WeightedValueRandomizer.h"

WeightedValueFetcher::WeightedValueFetcher(std::unique_ptr<WeightedValueDataSource> dataSource)
    : m_dataSource(std::move(dataSource)) {}

void WeightedValueFetcher::performWeightedSelection(std::function<void(const QString& value)> chosen) {
    m_dataSource->fetchWeightedValues([chosen = std::move(chosen)](const QList<WeightedValue>& values) {
        const std::optional<WeightedValue> choice =
            WeightedValueRandomizer::weightedSelectionFromWeightedValues(values);
        if (choice && chosen)
            chosen(choice->value());
    });
}
