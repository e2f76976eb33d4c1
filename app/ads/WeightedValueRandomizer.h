#pragma once

// Picks one of a list of weighted values at random, each with the chance of its share of the
// total weight.

#include <optional>

#include <QList>

#include "app/ads/WeightedValue.h"

class WeightedValueRandomizer {
public:
    static constexpr int kMaxDiceRoll = 100;

    // Rolls 1 to 100, uniformly.
    static std::optional<WeightedValue>
    weightedSelectionFromWeightedValues(const QList<WeightedValue>& values);
    // The first value whose running share of the total weight, times maxDiceRoll, reaches the
    // roll; nothing for a roll above maxDiceRoll or without a positive total.
    static std::optional<WeightedValue>
    weightedSelectionFromWeightedValues(const QList<WeightedValue>& values, int diceRoll, int maxDiceRoll);
    static double totalWeightForWeightedValues(const QList<WeightedValue>& values);
};
