/*
 * Checks the short axis labels that the financial formatter writes for figures, and that only
 * numeric variants get any text.
 */
#include <gtest/gtest.h>

#include "details/chart/PlotFinancialFormatter.h"

namespace {

struct LabelCase {
    double value;
    const char* text;
};

class PlotFinancialFormatterTest : public testing::TestWithParam<LabelCase> {};

TEST_P(PlotFinancialFormatterTest, WritesTheFigureShort) {
    EXPECT_EQ(PlotFinancialFormatter::stringFromNumber(GetParam().value), QString::fromUtf8(GetParam().text));
}

// As the table reads, thousands take an apostrophe with no decimals and millions and billions take
// M or B with one decimal. Figures below ten keep one decimal, and those from ten to 999 keep
// none. 999999 is 999.999 thousand, so it prints as 1000' rather than 1.0M.
INSTANTIATE_TEST_SUITE_P(Figures, PlotFinancialFormatterTest,
                         testing::Values(LabelCase{2500000, "2.5M"}, LabelCase{1234, "1'"},
                                         LabelCase{-45000, "-45'"}, LabelCase{999, "999"},
                                         LabelCase{0.5, "0.5"}, LabelCase{1000000000, "1.0B"},
                                         LabelCase{0, "0.0"}, LabelCase{9.94, "9.9"}, LabelCase{10, "10"},
                                         LabelCase{999999, "1000'"}, LabelCase{1000000, "1.0M"},
                                         LabelCase{-2500000000.0, "-2.5B"}, LabelCase{-3.27, "-3.3"},
                                         // Compared in single precision: this rounds up to 1e9.
                                         LabelCase{999999999, "1.0B"}, LabelCase{123456789012.0, "123.5B"}));

// Only the number is formatted; a string and an invalid variant both give an empty string.
TEST(PlotFinancialFormatterObjectTest, NumbersAreFormattedAndOtherValuesGiveNoText) {
    EXPECT_EQ(PlotFinancialFormatter::stringForObjectValue(QVariant(2500000)), QStringLiteral("2.5M"));
    EXPECT_EQ(PlotFinancialFormatter::stringForObjectValue(QVariant(QStringLiteral("abc"))), QString());
    EXPECT_EQ(PlotFinancialFormatter::stringForObjectValue(QVariant()), QString());
}

} // namespace
