/*
 * Checks the entry model rules: when an EntryCoordinate counts as valid, the (-1, -1) missing
 * position, and how each kind of entry reports its id and position. Base and header entries throw
 * an exception named EntryMethodNotOverridden when asked for a position. It also checks how
 * CreditRating joins a rating and a description.
 */
#include <gtest/gtest.h>

#include <limits>

#include "client/model/AddressEntry.h"
#include "client/model/CompanyEntry.h"
#include "client/model/CreditRating.h"
#include "client/model/EntryCoordinate.h"
#include "client/model/HeaderEntry.h"
#include "client/model/PersonEntry.h"
#include "platform/foundation/Exception.h"

namespace {

// A position and whether EntryCoordinate::isValid must accept it.
struct CoordinateCase {
    double latitude;
    double longitude;
    bool valid;
};

class EntryCoordinateTest : public testing::TestWithParam<CoordinateCase> {};

struct RatingCase {
    QString rating;
    QString description;
    QString expected;
};

class RatingDescriptionTest : public testing::TestWithParam<RatingCase> {};

// Returns the name of the foundation exception thrown by hasValidCoordinate, or a null string if
// the call returns normally. Other exception types pass through.
QString notOverriddenName(const Entry& entry) {
    try {
        entry.hasValidCoordinate();
    } catch (const foundation::Exception& exception) {
        return exception.name();
    }
    return QString();
}

} // namespace

TEST_P(EntryCoordinateTest, KnownOnlyWhenValidAndMoreThanADegreeFromZero) {
    const CoordinateCase& c = GetParam();
    EXPECT_EQ(EntryCoordinate::isValid(QGeoCoordinate(c.latitude, c.longitude)), c.valid)
        << c.latitude << ", " << c.longitude;
}

// Each axis fails on its own if it lies within one of zero: latitude 1.0 or longitude -0.5 is
// enough to reject, while 1.0001 on both passes. Out-of-range values (90.5, 180.5), NaN, and the
// missing position (-1, -1) are also rejected.
INSTANTIATE_TEST_SUITE_P(
    Positions, EntryCoordinateTest,
    testing::Values(CoordinateCase{59.9, 10.7, true}, CoordinateCase{-33.9, -70.6, true},
                    CoordinateCase{1.0001, 1.0001, true}, CoordinateCase{1.0, 10.7, false},
                    CoordinateCase{59.9, -0.5, false}, CoordinateCase{-1, -1, false},
                    CoordinateCase{0, 0, false}, CoordinateCase{90.5, 10.7, false},
                    CoordinateCase{59.9, 180.5, false},
                    CoordinateCase{std::numeric_limits<double>::quiet_NaN(), 10.7, false}));

TEST(EntryModelTest, MissingPositionIsMinusOneMinusOne) {
    EXPECT_EQ(EntryCoordinate::missing(), QGeoCoordinate(-1, -1));
    EXPECT_EQ(StreetAddress().coordinate, EntryCoordinate::missing());
    EXPECT_EQ(AddressEntry().coordinate(), EntryCoordinate::missing());
}

TEST(EntryModelTest, EntriesWithoutAPositionThrow) {
    EXPECT_EQ(notOverriddenName(Entry()), QStringLiteral("EntryMethodNotOverridden"));
    EXPECT_EQ(notOverriddenName(*HeaderEntry::headerEntryWithTitle(QStringLiteral("Bedrifter"))),
              QStringLiteral("EntryMethodNotOverridden"));
}

// A person takes its position from its street address. A company with no coordinate set is
// invalid. An address entry has a position from setCoordinate but a null id.
TEST(EntryModelTest, IdentityAndPositionByKindOfEntry) {
    PersonEntry person;
    person.resultId = QStringLiteral("p-1");
    person.streetAddress.coordinate = QGeoCoordinate(59.9, 10.7);
    CompanyEntry company;
    company.resultId = QStringLiteral("c-1");
    AddressEntry place;
    place.setCoordinate(QGeoCoordinate(63.4, 10.4));

    EXPECT_EQ(person.entryId(), QStringLiteral("p-1"));
    EXPECT_TRUE(person.hasValidCoordinate());
    EXPECT_EQ(company.entryId(), QStringLiteral("c-1"));
    EXPECT_FALSE(company.hasValidCoordinate());
    EXPECT_TRUE(place.entryId().isNull());
    EXPECT_TRUE(place.hasValidCoordinate());
    EXPECT_TRUE(HeaderEntry::headerEntryWithTitle(QStringLiteral("Personer"))->entryId().isNull());
}

// The isNull check is needed because QString() compares equal to an empty string, so only it can
// tell the null result in the last case apart from an empty one.
TEST_P(RatingDescriptionTest, JoinsTheUpperCasedRatingAndTheDescription) {
    const CreditRating rating{QStringLiteral("2013-10-01"), GetParam().description, GetParam().rating};
    EXPECT_EQ(rating.ratingDescription(), GetParam().expected);
    EXPECT_EQ(rating.ratingDescription().isNull(), GetParam().expected.isNull());
}

// Worked cases: "aa" with a description gives "AA - Very good". An empty or null rating gives the
// description alone. "b+" with an empty description gives "B+". An empty rating with a null
// description gives a null string.
INSTANTIATE_TEST_SUITE_P(
    Ratings, RatingDescriptionTest,
    testing::Values(RatingCase{QStringLiteral("aa"), QStringLiteral("Very good"),
                               QStringLiteral("AA - Very good")},
                    RatingCase{QStringLiteral(""), QStringLiteral("Very good"), QStringLiteral("Very good")},
                    RatingCase{QString(), QStringLiteral("Very good"), QStringLiteral("Very good")},
                    RatingCase{QStringLiteral("b+"), QStringLiteral(""), QStringLiteral("B+")},
                    RatingCase{QStringLiteral(""), QString(), QString()}));
