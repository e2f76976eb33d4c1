/*
 * Tests how WeightedValueRandomizer picks a value from weights, using either a given roll out of a
 * maximum or a random one.
 */
#include <gtest/gtest.h>

#include "app/ads/WeightedValueRandomizer.h"

namespace {

using Weights = QList<WeightedValue>;

// The fallback weights: nothing for the third network, half each for the other two.
const Weights kFallback{{"adform", 0.0}, {"mads", 0.5}, {"widespace", 0.5}};

struct RollCase {
    const char* name;
    Weights values;
    int diceRoll;
    int maxDiceRoll;
    QString chosen; // empty: no choice
};

class WeightedValueRandomizerRollTest : public testing::TestWithParam<RollCase> {};

TEST_P(WeightedValueRandomizerRollTest, TheRollPicksTheValueWhoseShareReachesIt) {
    const RollCase& roll = GetParam();
    const std::optional<WeightedValue> choice = WeightedValueRandomizer::weightedSelectionFromWeightedValues(
        roll.values, roll.diceRoll, roll.maxDiceRoll);

    EXPECT_EQ(choice ? choice->value() : QString(), roll.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, WeightedValueRandomizerRollTest,
    testing::Values(
        RollCase{"lowestRollSkipsTheUnweighted", kFallback, 1, 100, "mads"},
        RollCase{"halfwayStaysWithTheFirstHalf", kFallback, 50, 100, "mads"},
        RollCase{"pastHalfwayGoesToTheSecondHalf", kFallback, 51, 100, "widespace"},
        RollCase{"highestRoll", kFallback, 100, 100, "widespace"},
        RollCase{"rollAboveTheMaximum", kFallback, 101, 100, ""},
        RollCase{"smallerScale", {{"mads", 0.3}, {"widespace", 0.7}}, 3, 10, "mads"},
        RollCase{"smallerScaleUpper", {{"mads", 0.3}, {"widespace", 0.7}}, 4, 10, "widespace"},
        RollCase{"noValues", {}, 1, 100, ""},
        RollCase{"onlyZeroWeights", {{"mads", 0.0}, {"widespace", 0.0}}, 1, 100, ""},
        RollCase{"negativeTotal", {{"mads", -1.0}, {"widespace", 0.5}}, 1, 100, ""},
        // Shares adding up to a hair under 1 still give the highest roll a value.
        RollCase{"roundedShareBelowTheLastRoll", {{"mads", 0.9}, {"widespace", 0.03}}, 100, 100, "widespace"},
        RollCase{"roundedShareSkipsATrailingZeroWeight",
                 {{"mads", 0.22}, {"widespace", 0.46}, {"adform", 0.0}},
                 100,
                 100,
                 "widespace"},
        RollCase{"roundedShareKeepsTheBoundary", {{"mads", 0.9}, {"widespace", 0.03}}, 96, 100, "mads"}),
    [](const auto& info) { return std::string(info.param.name); });

// Over 500 random draws with the default roll, there is always a choice and never the zero-weight
// adform.
TEST(WeightedValueRandomizerTest, EveryRandomRollPicksAWeightedValue) {
    for (int draw = 0; draw < 500; ++draw) {
        const std::optional<WeightedValue> choice =
            WeightedValueRandomizer::weightedSelectionFromWeightedValues(kFallback);
        ASSERT_TRUE(choice);
        ASSERT_NE(choice->value(), QStringLiteral("adform"));
    }
}

} // namespace
