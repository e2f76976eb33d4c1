/*
 * Checks the QVDictionary getters on QJsonObject values, mostly through a table. Each row puts one
 * JSON value under "v" and states what every numeric and boolean getter must return for it.
 * Optional getters report absence, while integerForKey, longForKey and boolForKey fall back to 0
 * or false. A second test checks that the string, array and object getters read a value of the
 * wrong kind as absent.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "lib/QVDictionary.h"

namespace {

// One value of each kind, as the JSON reader delivers it, under the key "v".
QJsonObject withValue(const char* json) {
    // An empty text gives an empty object, so the key is absent.
    if (!*json)
        return {};
    return QJsonDocument::fromJson(QByteArray("{\"v\":") + json + "}").object();
}

struct GetterCase {
    const char* json; // "" for an absent key
    bool has;
    std::optional<qint32> intNumber;
    std::optional<double> doubleNumber;
    std::optional<bool> boolNumber;
    qint64 integer;
    qint64 longValue;
    bool boolValue;
};

// Lets gtest name a failing row by its JSON text.
void PrintTo(const GetterCase& c, std::ostream* os) {
    *os << (*c.json ? c.json : "(absent)");
}

class QVDictionaryGetterTest : public testing::TestWithParam<GetterCase> {};

} // namespace

TEST_P(QVDictionaryGetterTest, ReadsEveryValueKind) {
    const GetterCase& c = GetParam();
    const QJsonObject dictionary = withValue(c.json);
    const QLatin1StringView key("v");
    EXPECT_EQ(QVDictionary::hasValueForKey(dictionary, key), c.has);
    EXPECT_EQ(QVDictionary::intNumberForKey(dictionary, key), c.intNumber);
    EXPECT_EQ(QVDictionary::doubleNumberForKey(dictionary, key), c.doubleNumber);
    EXPECT_EQ(QVDictionary::boolNumberForKey(dictionary, key), c.boolNumber);
    EXPECT_EQ(QVDictionary::integerForKey(dictionary, key), c.integer);
    EXPECT_EQ(QVDictionary::longForKey(dictionary, key), c.longValue);
    EXPECT_EQ(QVDictionary::boolForKey(dictionary, key), c.boolValue);
}

// Doubles truncate toward zero, so -7.9 gives -7. 4294967297 is 2^32 + 1, so the 32-bit getter
// keeps only the low bits, 1, while longForKey keeps the whole value. Numeric strings are read
// from their leading number after blanks. The strings "true" and "false" are the only rows with a
// boolNumber, and arrays and objects are present but read as nothing.
INSTANTIATE_TEST_SUITE_P(
    ValueKinds, QVDictionaryGetterTest,
    testing::Values(
        //          json                has    int32            double         bool           integer long
        //          bool
        GetterCase{"", false, std::nullopt, std::nullopt, std::nullopt, 0, 0, false},
        GetterCase{"null", false, std::nullopt, std::nullopt, std::nullopt, 0, 0, false},
        GetterCase{"42", true, 42, 42.0, std::nullopt, 42, 42, true},
        GetterCase{"-7.9", true, -7, -7.9, std::nullopt, -7, -7, true},
        GetterCase{"4294967297", true, 1, 4294967297.0, std::nullopt, 1, 4294967297, true},
        GetterCase{"\" 12abc\"", true, 12, 12.0, std::nullopt, 12, 12, true},
        GetterCase{"\"-3.5e1x\"", true, -3, -35.0, std::nullopt, -3, -3, false},
        GetterCase{"\"true\"", true, 0, 0.0, true, 0, 0, true},
        GetterCase{"\"false\"", true, 0, 0.0, false, 0, 0, false},
        GetterCase{"\"007\"", true, 7, 7.0, std::nullopt, 7, 7, true},
        GetterCase{"true", true, 1, 1.0, std::nullopt, 1, 1, true},
        GetterCase{"[1,2]", true, std::nullopt, std::nullopt, std::nullopt, 0, 0, false},
        GetterCase{"{\"a\":1}", true, std::nullopt, std::nullopt, std::nullopt, 0, 0, false}));

// An empty array and an empty object come back as values, kept apart from nullopt, which marks a
// value of another kind.
TEST(QVDictionaryTest, StringsAndNestedValuesOfTheWrongKindReadAsAbsent) {
    const QJsonObject dictionary = QJsonDocument::fromJson(R"({"s":"text","n":5,"l":[],"d":{}})").object();
    EXPECT_EQ(QVDictionary::stringForKey(dictionary, QLatin1StringView("s")), QStringLiteral("text"));
    EXPECT_TRUE(QVDictionary::stringForKey(dictionary, QLatin1StringView("n")).isNull());
    EXPECT_TRUE(QVDictionary::stringForKey(dictionary, QLatin1StringView("missing")).isNull());
    EXPECT_EQ(QVDictionary::arrayForKey(dictionary, QLatin1StringView("l")), QJsonArray());
    EXPECT_EQ(QVDictionary::arrayForKey(dictionary, QLatin1StringView("d")), std::nullopt);
    EXPECT_EQ(QVDictionary::dictionaryForKey(dictionary, QLatin1StringView("d")), QJsonObject());
    EXPECT_EQ(QVDictionary::dictionaryForKey(dictionary, QLatin1StringView("s")), std::nullopt);
}
