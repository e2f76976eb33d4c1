/*
 * Checks QVUpdatePolicy, which decides whether data fetched at a given moment is due for an
 * update. The interval is in seconds, and the clock is a callback, so the tests fix "now" at kNow.
 * Data is due once the time elapsed since fetching reaches the interval. A fetch time in the
 * future is not due, and a fetch that never happened always is.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "lib/QVUpdatePolicy.h"

namespace {

const QDateTime kNow = QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);

struct ElapsedCase {
    qint64 interval;
    qint64 fetchedMsAgo;
    bool shouldUpdate;
};

void PrintTo(const ElapsedCase& c, std::ostream* os) {
    *os << "interval " << c.interval << " s, fetched " << c.fetchedMsAgo << " ms ago";
}

class QVUpdatePolicyTest : public testing::TestWithParam<ElapsedCase> {};

} // namespace

TEST_P(QVUpdatePolicyTest, UpdatesOnceTheIntervalHasPassed) {
    const ElapsedCase& c = GetParam();
    const QVUpdatePolicy policy(c.interval, [] { return kNow; });
    const QDateTime fetched = kNow.addMSecs(-c.fetchedMsAgo);
    EXPECT_EQ(policy.hasUpdateIntervalElapsed(fetched), c.shouldUpdate);
    EXPECT_EQ(policy.shouldUpdate(fetched), c.shouldUpdate);
}

INSTANTIATE_TEST_SUITE_P(Intervals, QVUpdatePolicyTest,
                         testing::Values(ElapsedCase{3600, 3599'000, false},
                                         ElapsedCase{3600, 3599'999, false},
                                         ElapsedCase{3600, 3600'000, true},
                                         ElapsedCase{3600, 86400'000, true}, ElapsedCase{3600, -5'000, false},
                                         ElapsedCase{0, 0, true}, ElapsedCase{0, -1, false}));

TEST(QVUpdatePolicyTest, DataNeverFetchedIsDue) {
    const QVUpdatePolicy policy(3600, [] { return kNow; });
    EXPECT_TRUE(policy.shouldUpdate(QDateTime()));
}

TEST(QVUpdatePolicyTest, ComparesMomentsNotClockReadings) {
    const QVUpdatePolicy policy(3600, [] { return kNow; });
    // toTimeZone keeps the same instant, so the policy must compare instants: exactly one hour
    // counts as elapsed, and one second less does not.
    const QDateTime oneHourAgoInOslo = kNow.addSecs(-3600).toTimeZone(QTimeZone("Europe/Oslo"));
    EXPECT_TRUE(policy.shouldUpdate(oneHourAgoInOslo));
    EXPECT_FALSE(policy.shouldUpdate(oneHourAgoInOslo.addSecs(1)));
}

TEST(QVUpdatePolicyTest, ClassLevelMakerUsesTheSystemTime) {
    const QVUpdatePolicy policy = QVUpdatePolicy::updatePolicyWithUpdateIntervalInSeconds(3600);
    EXPECT_EQ(policy.updateInterval(), 3600);
    // The margins of 1 s and 30 min keep these checks steady against the real clock moving during
    // the test.
    EXPECT_TRUE(policy.shouldUpdate(QDateTime::currentDateTimeUtc().addSecs(-3601)));
    EXPECT_FALSE(policy.shouldUpdate(QDateTime::currentDateTimeUtc().addSecs(-1800)));
}
