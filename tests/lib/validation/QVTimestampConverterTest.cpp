/*
 * Checks QVTimestampConverter, which turns seconds and dates into whole-second text and reads a
 * number back out of text. Intervals are rounded to the nearest second, with halves and negatives
 * rounding away from zero, and large values are written in full digits. Dates count seconds since
 * 1970 UTC whatever zone they are given in. fromString takes the longest leading number and gives
 * 0 when none is found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QTimeZone>

#include "lib/QVTimestampConverter.h"

namespace {

struct IntervalCase {
    double seconds;
    const char* text;
};

void PrintTo(const IntervalCase& c, std::ostream* os) {
    *os << c.seconds;
}

class StringFromTimeIntervalTest : public testing::TestWithParam<IntervalCase> {};

struct ParseCase {
    const char* text; // nullptr: no text
    double seconds;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << (c.text ? c.text : "(none)") << '"';
}

class FromStringTest : public testing::TestWithParam<ParseCase> {};

} // namespace

TEST_P(StringFromTimeIntervalTest, RoundsToWholeSeconds) {
    EXPECT_EQ(QVTimestampConverter::stringFromTimeInterval(GetParam().seconds),
              QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Intervals, StringFromTimeIntervalTest,
                         testing::Values(IntervalCase{0, "0"}, IntervalCase{1.6, "2"}, IntervalCase{1.4, "1"},
                                         IntervalCase{-2.6, "-3"}, IntervalCase{1700000000.49, "1700000000"},
                                         IntervalCase{1e20, "100000000000000000000"}));

TEST(QVTimestampConverterTest, NonFiniteIntervalsGiveATextWithoutFailing) {
    EXPECT_FALSE(
        QVTimestampConverter::stringFromTimeInterval(std::numeric_limits<double>::quiet_NaN()).isEmpty());
    EXPECT_FALSE(
        QVTimestampConverter::stringFromTimeInterval(std::numeric_limits<double>::infinity()).isEmpty());
}

TEST(QVTimestampConverterTest, DatesAsSecondsSince1970) {
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    // 1600 ms rounds to 2 and -1600 ms to -2, in line with the interval rounding above.
    EXPECT_EQ(QVTimestampConverter::stringFromDate(epoch.addMSecs(1600)), QStringLiteral("2"));
    EXPECT_EQ(QVTimestampConverter::stringFromDate(epoch), QStringLiteral("0"));
    EXPECT_EQ(QVTimestampConverter::stringFromDate(epoch.addMSecs(-1600)), QStringLiteral("-2"));
    // The same moment written in another zone gives the same seconds.
    const QDateTime oslo = QDateTime(QDate(2024, 6, 1), QTime(14, 0), QTimeZone("Europe/Oslo"));
    // In June Oslo is at UTC+2, so 14:00 there is 12:00 UTC, which is 1717200000 + 43200 =
    // 1717243200 seconds.
    EXPECT_EQ(QVTimestampConverter::stringFromDate(oslo), QStringLiteral("1717243200"));
    // An invalid date gives an empty string instead of a number.
    EXPECT_EQ(QVTimestampConverter::stringFromDate(QDateTime()), QStringLiteral(""));
}

TEST_P(FromStringTest, ReadsTheLeadingNumber) {
    const ParseCase& c = GetParam();
    EXPECT_DOUBLE_EQ(QVTimestampConverter::fromString(c.text ? QString::fromUtf8(c.text) : QString()),
                     c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Texts, FromStringTest,
                         testing::Values(ParseCase{nullptr, 0}, ParseCase{"", 0},
                                         ParseCase{"1717243200", 1717243200}, ParseCase{"1.5", 1.5},
                                         ParseCase{" 42 ", 42}, ParseCase{"-7", -7}, ParseCase{"1e3", 1000},
                                         ParseCase{"12abc", 12}, ParseCase{"1.2.3", 1.2}, ParseCase{"abc", 0},
                                         ParseCase{"-", 0}, ParseCase{"e5", 0}, ParseCase{"  ", 0}));

TEST(QVTimestampConverterTest, TextAndDateRoundTrip) {
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(1717243200, Qt::UTC);
    const QString text = QVTimestampConverter::stringFromDate(moment);
    // The text goes back through fromString and a cast to whole seconds, and must land on the same
    // moment.
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(qint64(QVTimestampConverter::fromString(text)), Qt::UTC), moment);
}
