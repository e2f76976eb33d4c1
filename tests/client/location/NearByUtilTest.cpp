/*
 * Tests NearByUtil's distance text and its distance sort. formatDistance rounds to whole metres
 * first: below 1000 it writes "N m", otherwise kilometres with one decimal. The sort flattens
 * entry groups into one list ordered by distance from the shared LocationManager's last fix, and
 * writes each entry's distance and display text. The fixture installs its own manager as the
 * shared one and clears it again on destruction. Without a fix, nothing is measured and existing
 * display values stay as they were.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "client/location/LocationManager.h"
#include "client/location/NearByUtil.h"
#include "client/model/EntryCoordinate.h"
#include "client/model/PersonEntry.h"
#include "platform/location/GeoDistance.h"
#include "platform/location/ManualPositionSource.h"

namespace {

struct FormatCase {
    double metres;
    const char* text;
};

class FormatDistanceTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatDistanceTest, RoundsToWholeMetresFirst) {
    EXPECT_EQ(NearByUtil::formatDistance(GetParam().metres), QString::fromLatin1(GetParam().text));
}

// 999.5 m rounds to 1000 m, so it switches to kilometres and prints "1.0 km". 999.4 m rounds to
// 999 m and stays in metres.
INSTANTIATE_TEST_SUITE_P(Distances, FormatDistanceTest,
                         testing::Values(FormatCase{0, "0 m"}, FormatCase{0.49, "0 m"},
                                         FormatCase{0.5, "1 m"}, FormatCase{2.5, "3 m"},
                                         FormatCase{999.4, "999 m"}, FormatCase{999.5, "1.0 km"},
                                         FormatCase{1000, "1.0 km"}, FormatCase{1049.4, "1.0 km"},
                                         // 1.25 km is an exact tie and rounds to even, as printf rounds it.
                                         FormatCase{1250, "1.2 km"}, FormatCase{12345.6, "12.3 km"},
                                         FormatCase{304559.8, "304.6 km"}));

TEST(FormatDistanceLocaleTest, WritesAPointWhateverTheLocale) {
    const QLocale saved;
    // Norwegian Bokmål uses a comma as its decimal separator, so a locale-aware format would write
    // "12,3 km".
    QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    EXPECT_EQ(NearByUtil::formatDistance(12345.6), QStringLiteral("12.3 km"));
    // Restores the default locale captured by the default-constructed QLocale above, so later
    // tests are unaffected.
    QLocale::setDefault(saved);
}

const QGeoCoordinate kHere(59.9111, 10.7528);

// The coordinate that lies the given metres due north of here.
QGeoCoordinate metresNorth(double metres) {
    // The length of one degree of latitude, measured with the same GeoDistance that the code under
    // test uses.
    const double metresPerDegree = location::GeoDistance::metres({0, 0}, {1, 0});
    return QGeoCoordinate(kHere.latitude() + metres / metresPerDegree, kHere.longitude());
}

std::shared_ptr<CompanyEntry> company(const QString& name, const QGeoCoordinate& coordinate) {
    auto entry = std::make_shared<CompanyEntry>();
    entry->name = name;
    entry->streetAddress.coordinate = coordinate;
    // A preset value, so tests can see whether NearByUtil overwrote it or left it alone.
    entry->distanceDisplayValue = QStringLiteral("from the reply");
    return entry;
}

QStringList names(const NearByUtil::Entries& entries) {
    QStringList result;
    for (const auto& entry : entries)
        result << static_cast<CompanyEntry*>(entry.get())->name;
    return result;
}

// A shared LocationManager of the test's own, with or without a fix here.
class NearByTest : public testing::Test {
protected:
    NearByTest() { LocationManager::setSharedLocationManager(&m_manager); }
    // Clears the shared manager so no later code reaches this fixture's manager after it is
    // destroyed.
    ~NearByTest() override { LocationManager::setSharedLocationManager(nullptr); }

    void arriveHere() {
        // The manager must be started before the delivered fix is accepted.
        m_manager.start();
        m_scope.source.deliver(kHere);
    }

    location::ManualPositionSourceScope m_scope;
    LocationManager m_manager;
};

} // namespace

TEST_F(NearByTest, SortsAllGroupsByDistanceWithEntriesWithoutCoordinateLast) {
    arriveHere();
    const auto unknown = company(QStringLiteral("unknown"), EntryCoordinate::missing());
    const auto nearEquator = company(QStringLiteral("equator"), QGeoCoordinate(0.5, 10.7528));
    const QList<EntryGroup> groups{
        {QStringLiteral("A"),
         {company(QStringLiteral("300"), metresNorth(300)), unknown,
          company(QStringLiteral("50"), metresNorth(50))}},
        {QStringLiteral("B"), {nearEquator, company(QStringLiteral("120"), metresNorth(120))}},
    };

    // The result is optional and is empty when there is no last known location.
    const auto sorted = NearByUtil::sortByEvaluatedDistanceAsSingleList(groups);

    ASSERT_TRUE(sorted.has_value());
    // Entries from both groups are merged. The entry without a coordinate and the entry at
    // latitude 0.5 come after every measured entry.
    EXPECT_EQ(names(*sorted), (QStringList{"50", "120", "300", "unknown", "equator"}));
    const auto* nearest = static_cast<CompanyEntry*>(sorted->first().get());
    // 50 m north of here is measured as 50 m, and the display text becomes "50 m".
    EXPECT_NEAR(nearest->distance, 50, 1e-6);
    EXPECT_EQ(nearest->distanceDisplayValue, QStringLiteral("50 m"));
    EXPECT_TRUE(unknown->distanceDisplayValue.isNull());
    EXPECT_TRUE(nearEquator->distanceDisplayValue.isNull());
    // An entry without a coordinate is given a huge distance, which places it behind every
    // measured entry.
    EXPECT_GT(unknown->distance, 1e300);
}

TEST_F(NearByTest, NothingIsMeasuredWithoutALastKnownLocation) {
    const auto entry = company(QStringLiteral("300"), metresNorth(300));
    EXPECT_FALSE(
        NearByUtil::sortByEvaluatedDistanceAsSingleList({{QStringLiteral("A"), {entry}}}).has_value());
    // With no fix, the update leaves the preset display value in place.
    NearByUtil::updateDistanceOnCompanyEntry(*entry);
    EXPECT_EQ(entry->distanceDisplayValue, QStringLiteral("from the reply"));
    EXPECT_TRUE(NearByUtil::convertToDistanceText(entry->streetAddress).isNull());
}

TEST_F(NearByTest, MeasuresOneCompanyOrAddressFromTheLastKnownLocation) {
    arriveHere();
    const auto entry = company(QStringLiteral("1500"), metresNorth(1500));
    NearByUtil::updateDistanceOnCompanyEntry(*entry);
    // 1500 m is at least 1000 m after rounding, so it prints as "1.5 km".
    EXPECT_EQ(entry->distanceDisplayValue, QStringLiteral("1.5 km"));

    const auto unknown = company(QStringLiteral("unknown"), EntryCoordinate::missing());
    NearByUtil::updateDistanceOnCompanyEntry(*unknown);
    // A missing coordinate also leaves the preset value in place, even though a fix exists.
    EXPECT_EQ(unknown->distanceDisplayValue, QStringLiteral("from the reply"));

    PersonEntry person;
    person.streetAddress.coordinate = metresNorth(999.5);
    // The same rounding applies here: 999.5 m is written as "1.0 km".
    EXPECT_EQ(NearByUtil::convertToDistanceText(person.streetAddress), QStringLiteral("1.0 km"));
    person.streetAddress.coordinate = EntryCoordinate::missing();
    EXPECT_TRUE(NearByUtil::convertToDistanceText(person.streetAddress).isNull());
}
