#include "WeightedValueRandomizer.h"

#include <QRandomGenerator>

std::optional<WeightedValue>
WeightedValueRandomizer::weightedSelectionFromWeightedValues(const QList<WeightedValue>& values) {
    const int diceRoll = int(QRandomGenerator::global()->bounded(1, kMaxDiceRoll + 1));
    return weightedSelectionFromWeightedValues(values, diceRoll, kMaxDiceRoll);
}

// The shares may add up to a hair under 1; a roll that passes every share then goes to the last
// value with a weight, so every roll up to the maximum picks one.
std::optional<WeightedValue>
WeightedValueRandomizer::weightedSelectionFromWeightedValues(const QList<WeightedValue>& values, int diceRoll,
                                                             int maxDiceRoll) {
    const double totalWeight = totalWeightForWeightedValues(values);
    if (diceRoll > maxDiceRoll || totalWeight <= 0)
        return std::nullopt;
    double share = 0;
    std::optional<WeightedValue> lastWeighted;
    for (const WeightedValue& value : values) {
        share += value.weight() / totalWeight;
        if (diceRoll <= maxDiceRoll * share)
            return value;
        if (value.weight() > 0)
            lastWeighted = value;
    }
    return lastWeighted;
}

double WeightedValueRandomizer::totalWeightForWeightedValues(const QList<WeightedValue>& values) {
    double total = 0;
    for (const WeightedValue& value : values)
        total += value.weight();
    return total;
}
