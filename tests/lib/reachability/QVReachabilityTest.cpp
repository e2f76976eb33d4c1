/*
 * Drives reachability through a manual service installed for the test's scope. The static
 * connection queries are checked against combinations of the reachable, connection-required and
 * WWAN flags. An instance is shown to pick up the installed service by default, to use whichever
 * service it is given later, and to treat having none as no connection.
 */
#include <gtest/gtest.h>

#include <optional>

#include "lib/QVReachability.h"
#include "platform/foundation/ManualNetworkReachability.h"

using foundation::NetworkReachability;

namespace {

constexpr quint32 kReachable = NetworkReachability::kReachable;
constexpr quint32 kConnectionRequired = NetworkReachability::kConnectionRequired;
constexpr quint32 kIsWWAN = NetworkReachability::kIsWWAN;
// No flag is set; the table reads this as flight mode.
constexpr quint32 kFlightMode = 0;

struct FlagsCase {
    const char* name;
    std::optional<quint32> flags; // empty: the flags cannot be read
    bool hasConnection;
    bool hasWWANConnection;
};

// gtest prints a failing parameter through this, so a failure shows the row name rather than raw
// bytes.
void PrintTo(const FlagsCase& c, std::ostream* os) {
    *os << c.name;
}

class QVReachabilityTest : public testing::TestWithParam<FlagsCase> {
protected:
    foundation::ManualNetworkReachabilityScope m_network;
};

} // namespace

TEST_P(QVReachabilityTest, ReadsThePlatformFlags) {
    const FlagsCase& c = GetParam();
    m_network.reachability.setFlags(c.flags);
    EXPECT_EQ(QVReachability::hasConnection(), c.hasConnection);
    EXPECT_EQ(QVReachability::hasWWANConnection(), c.hasWWANConnection);
}

// A connection needs the reachable bit without connection-required. A mobile connection needs
// reachable and WWAN and ignores connection-required. Any mix of only other bits, like unreadable
// flags, counts as neither.
INSTANTIATE_TEST_SUITE_P(
    Flags, QVReachabilityTest,
    testing::Values(
        // name, flags, has a connection, has a mobile connection
        FlagsCase{"Unreadable", std::nullopt, false, false},
        FlagsCase{"FlightMode", kFlightMode, false, false}, FlagsCase{"WiFi", kReachable, true, false},
        FlagsCase{"Mobile", kReachable | kIsWWAN, true, true},
        FlagsCase{"MobileToBeDialled", kReachable | kIsWWAN | kConnectionRequired, false, true},
        FlagsCase{"ToBeDialled", kReachable | kConnectionRequired, false, false},
        FlagsCase{"MobileButUnreachable", kIsWWAN, false, false},
        FlagsCase{"OtherBitsOnly", ~(kReachable | kConnectionRequired | kIsWWAN), false, false}),
    [](const testing::TestParamInfo<FlagsCase>& info) { return info.param.name; });

TEST(QVReachabilityTest, AnInstanceAsksTheServiceItWasGiven) {
    foundation::ManualNetworkReachabilityScope installed;
    installed.reachability.setFlags(kFlightMode);
    foundation::ManualNetworkReachability other;
    other.setFlags(kReachable);

    QVReachability reachability;
    EXPECT_EQ(reachability.reachabilityRef(), &installed.reachability);
    EXPECT_FALSE(reachability.isConnected());
    reachability.setReachabilityRef(&other);
    EXPECT_TRUE(reachability.isConnected());
    // With a null service, the instance reports neither a connection nor a mobile one.
    reachability.setReachabilityRef(nullptr);
    EXPECT_FALSE(reachability.isConnected());
    EXPECT_FALSE(reachability.isReachableViaWWAN());
}

// 0b10 has bit one set; 0b101 has bits zero and two but not bit one, so it is not reachable.
TEST(QVReachabilityTest, ReachableIsBitOne) {
    EXPECT_TRUE(QVReachability::isReachable(0b10));
    EXPECT_FALSE(QVReachability::isReachable(0b101));
}
