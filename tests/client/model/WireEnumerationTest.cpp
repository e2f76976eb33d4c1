/*
 * Checks the helpers that map enumeration values to their text and back, for three wire
 * enumerations and two model ones. Each helper takes an optional bool pointer that reports whether
 * the lookup matched. The Table wraps each helper's two static functions as plain function
 * pointers over int, so one parameterized test can cover all five. Wire lookups of unknown text
 * return 0. Model lookups return their Unknown value instead (4 in both model tables), so for a
 * model "UNKNOWN" the found flag is the only thing that separates a real match from the fallback.
 */
#include <gtest/gtest.h>

#include "client/model/ContactPointTypeHelper.h"
#include "client/model/ResultTypeHelper.h"
#include "client/wire/TContactPointTypeHelper.h"
#include "client/wire/TResultTypeHelper.h"
#include "client/wire/TSearchCategoryHelper.h"

namespace {

// Uniform view of one helper: its name for failure messages and its two lookups with the value as
// int.
struct Table {
    const char* name;
    int (*valueForString)(const QString&, bool*);
    QString (*stringForValue)(int, bool*);
};

// Captureless lambdas convert to function pointers, so each Table can be copied into test
// parameters without owning anything.
template <typename Helper> Table table(const char* name) {
    return {name, [](const QString& text, bool* found) { return int(Helper::valueForString(text, found)); },
            [](int value, bool* found) {
                return Helper::stringForValue(value, found);
            }};
}

const Table kWireResultType = table<TResultTypeHelper>("TResultType");
const Table kWireContactPointType = table<TContactPointTypeHelper>("TContactPointType");
const Table kWireSearchCategory = table<TSearchCategoryHelper>("TSearchCategory");
const Table kResultType = table<ResultTypeHelper>("ResultType");
const Table kContactPointType = table<ContactPointTypeHelper>("ContactPointType");

struct TextCase {
    Table table;
    QString text;
    int value;
    bool found;
};

class EnumerationTextTest : public testing::TestWithParam<TextCase> {};

struct ValueCase {
    Table table;
    int value;
};

class EnumerationOutsideTest : public testing::TestWithParam<ValueCase> {};

} // namespace

TEST_P(EnumerationTextTest, MatchesTextsExactlyBothWays) {
    const TextCase& c = GetParam();
    // The flag starts at the opposite of the expected result, so the check proves the helper wrote
    // it rather than left it as it was.
    bool found = !c.found;
    EXPECT_EQ(c.table.valueForString(c.text, &found), c.value) << c.table.name << " " << c.text.toStdString();
    EXPECT_EQ(found, c.found);
    // Passing no flag pointer must give the same value.
    EXPECT_EQ(c.table.valueForString(c.text, nullptr), c.value);
    // The reverse lookup is checked only for matches, because a fallback value maps back to some
    // other text; for example, the model's 4 maps to "UNKNOWN", not "ALL_TYPES".
    if (c.found) {
        EXPECT_EQ(c.table.stringForValue(c.value, nullptr), c.text);
    }
}

// Matching is exact: lowercase text, trailing spaces, a null string, and "GAS_STATION" instead of
// the table's "GASS_STATION" all fail. Wire tables then return 0 and model tables return 4.
INSTANTIATE_TEST_SUITE_P(
    Texts, EnumerationTextTest,
    testing::Values(TextCase{kWireResultType, QStringLiteral("ALL_TYPES"), 1, true},
                    TextCase{kWireResultType, QStringLiteral("PROXIMITY"), 5, true},
                    TextCase{kWireResultType, QStringLiteral("UNKNOWN"), 7, true},
                    TextCase{kWireResultType, QStringLiteral("proximity"), 0, false},
                    TextCase{kWireResultType, QString(), 0, false},
                    TextCase{kWireContactPointType, QStringLiteral("EMAIL"), 1, true},
                    TextCase{kWireContactPointType, QStringLiteral("GOOGLE_PLUS"), 7, true},
                    TextCase{kWireContactPointType, QStringLiteral("UNKNOWN"), 15, true},
                    TextCase{kWireContactPointType, QStringLiteral("TEXT"), 16, true},
                    TextCase{kWireContactPointType, QStringLiteral("PHONE "), 0, false},
                    TextCase{kWireSearchCategory, QStringLiteral("RESTAURANT"), 1, true},
                    TextCase{kWireSearchCategory, QStringLiteral("CAFE"), 2, true},
                    TextCase{kWireSearchCategory, QStringLiteral("GASS_STATION"), 6, true},
                    TextCase{kWireSearchCategory, QStringLiteral("GAS_STATION"), 0, false},
                    TextCase{kResultType, QStringLiteral("ADDRESS"), 0, true},
                    TextCase{kResultType, QStringLiteral("UNKNOWN"), 4, true},
                    TextCase{kResultType, QStringLiteral("PROXIMITY"), 5, true},
                    TextCase{kResultType, QStringLiteral("ALL_TYPES"), 4, false},
                    TextCase{kResultType, QString(), 4, false},
                    TextCase{kContactPointType, QStringLiteral("EMAIL"), 0, true},
                    TextCase{kContactPointType, QStringLiteral("UNKNOWN"), 4, true},
                    TextCase{kContactPointType, QStringLiteral("TEXT"), 15, true},
                    TextCase{kContactPointType, QStringLiteral("email"), 4, false}));

// The flag starts true so the test can see the helper set it to false; the text must be null, not
// just empty.
TEST_P(EnumerationOutsideTest, ValueOutsideTheTableHasNoText) {
    bool found = true;
    EXPECT_TRUE(GetParam().table.stringForValue(GetParam().value, &found).isNull()) << GetParam().table.name;
    EXPECT_FALSE(found);
}

// Values just outside each table: 0 and 8 around the wire result types, 17 after the wire TEXT at
// 16, -1 below the search categories, 6 after PROXIMITY at 5, and 16 after the model TEXT at 15.
INSTANTIATE_TEST_SUITE_P(Values, EnumerationOutsideTest,
                         testing::Values(ValueCase{kWireResultType, 0}, ValueCase{kWireResultType, 8},
                                         ValueCase{kWireContactPointType, 17},
                                         ValueCase{kWireSearchCategory, -1}, ValueCase{kResultType, 6},
                                         ValueCase{kContactPointType, 16}));
