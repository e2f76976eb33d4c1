/*
 * Pins down the string, array, colour and number helpers through plain and parameterised
 * GoogleTest cases. Each expectation pairs an input with the exact output the helper must give, so
 * the cases double as worked examples of the rules the helpers keep. These include which
 * characters URL encoding leaves alone, how distances are rounded and how far HTML entities are
 * decoded. No test shares state with another.
 */
#include <gtest/gtest.h>

#include "lib/QVArray.h"
#include "lib/QVColor.h"
#include "lib/QVNumberFormatter.h"
#include "lib/QVString.h"

// Null and empty strings, an invalid QVariant and a QVariant holding nullptr all count as empty,
// while a single space does not, so blank detection needs a trim first.
TEST(QVStringTest, EmptinessIsNullSafeAndDoesNotTrim) {
    EXPECT_TRUE(QVString::isNilOrEmpty(QString()));
    EXPECT_TRUE(QVString::isNilOrEmpty(QStringLiteral("")));
    EXPECT_TRUE(QVString::isNilOrEmpty(QVariant()));
    EXPECT_TRUE(QVString::isNilOrEmpty(QVariant::fromValue(nullptr)));
    EXPECT_FALSE(QVString::isNilOrEmpty(QStringLiteral(" ")));
    EXPECT_TRUE(QVString::notNilOrEmpty(QVariant(QStringLiteral("x"))));

    // An invalid QVariant counts as an empty array, the same as a variant holding an empty list.
    EXPECT_TRUE(QVArray::isEmpty(QVariant()));
    EXPECT_TRUE(QVArray::isEmpty(QVariant(QVariantList())));
    EXPECT_TRUE(QVArray::isNotEmpty(QVariant(QVariantList{1})));
}

struct EncodeCase {
    const char* value;
    const char* encoded;
};

class UrlEncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(UrlEncodeTest, EscapesQueryValuesOnce) {
    EXPECT_EQ(QVString::urlEncodeValue(QString::fromUtf8(GetParam().value)),
              QString::fromUtf8(GetParam().encoded));
}

// Reserved characters, the percent sign and non-ASCII text are percent-escaped, while letters,
// digits and "-_.~" pass through. A space becomes %20 rather than "+", and "ø" becomes its two
// UTF-8 bytes %C3%B8. "100%" gives "100%25", so text that is already escaped is escaped again.
INSTANTIATE_TEST_SUITE_P(
    Values, UrlEncodeTest,
    testing::Values(EncodeCase{"a&b=c+d?e/f", "a%26b%3Dc%2Bd%3Fe%2Ff"},
                    EncodeCase{"Ola Nordmann", "Ola%20Nordmann"}, EncodeCase{"Bjørnstad", "Bj%C3%B8rnstad"},
                    EncodeCase{"100%", "100%25"},
                    EncodeCase{"!*'();:@$,#[]", "%21%2A%27%28%29%3B%3A%40%24%2C%23%5B%5D"},
                    EncodeCase{"safe-_.~09", "safe-_.~09"}));

struct DistanceCase {
    double metres;
    const char* text;
};

class FormattedDistanceTest : public testing::TestWithParam<DistanceCase> {};

TEST_P(FormattedDistanceTest, RoundsByRange) {
    EXPECT_EQ(QVString::formattedDistance(GetParam().metres), QString::fromUtf8(GetParam().text));
}

// Zero and negative distances give an empty string. Below a kilometre the rounding step grows with
// distance: 12 rounds to 10 m, but 260 rounds to 250 m rather than 260 m, and 999 becomes "1000 m"
// rather than switching to kilometres. From 1000 upward one decimal of kilometres is shown, with
// halves rounded up, so 1250 becomes "1.3 km".
INSTANTIATE_TEST_SUITE_P(Ranges, FormattedDistanceTest,
                         testing::Values(DistanceCase{0, ""}, DistanceCase{-5, ""}, DistanceCase{12, "10 m"},
                                         DistanceCase{249, "250 m"}, DistanceCase{260, "250 m"},
                                         DistanceCase{999, "1000 m"}, DistanceCase{1234, "1.2 km"},
                                         DistanceCase{1250, "1.3 km"}));

TEST(QVStringTest, TextTests) {
    EXPECT_TRUE(QVString::startsWithString(QStringLiteral("abc"), QStringLiteral("abc")));
    // An empty prefix is never a match, and the comparison is case-sensitive, so "B" does not
    // start "abc".
    EXPECT_FALSE(QVString::startsWithString(QStringLiteral("abc"), QStringLiteral("")));
    EXPECT_FALSE(QVString::startsWithString(QStringLiteral("abc"), QStringLiteral("B")));
    EXPECT_FALSE(QVString::containsNilSafeString(QStringLiteral("abc"), QString()));
    EXPECT_TRUE(QVString::containsStringCaseInsensitive(QStringLiteral("Oslo"), QStringLiteral("SL")));
    // Only spaces and tabs are stripped from the ends; the newline survives, so " \tline\n \t"
    // becomes "line\n".
    EXPECT_EQ(QVString::trimWhitespaces(QStringLiteral(" \tline\n \t")), QStringLiteral("line\n"));
    EXPECT_EQ(QVString::decodeHtmlEntities(QStringLiteral("&lt;b&gt; &quot;")), QStringLiteral("<b> \""));
    // Decoding makes a single pass: "&amp;lt;" turns into "&lt;" and stops there, and a bare "&"
    // before an entity is kept as it is.
    EXPECT_EQ(QVString::decodeHtmlEntities(QStringLiteral("&amp;lt; &amp;amp; &&apos;")),
              QStringLiteral("&lt; &amp; &'"));
    // Norwegian order puts Æ, Ø and Å after Z, in that order, so "zara" comes before "Ærle" and
    // "Åse" does not come before "Zara".
    EXPECT_TRUE(QVString::isBeforeInNorwegianOrder(QStringLiteral("zara"), QStringLiteral("Ærle")));
    EXPECT_TRUE(QVString::isBeforeInNorwegianOrder(QStringLiteral("Ærle"), QStringLiteral("Ørjan")));
    EXPECT_TRUE(QVString::isBeforeInNorwegianOrder(QStringLiteral("Ørjan"), QStringLiteral("Åse")));
    EXPECT_FALSE(QVString::isBeforeInNorwegianOrder(QStringLiteral("Åse"), QStringLiteral("Zara")));
    EXPECT_EQ(QVString::decodeHtmlEntities(QStringLiteral("&amp;lt;b&amp;gt; &amp;amp;")),
              QStringLiteral("&lt;b&gt; &amp;"));
    EXPECT_EQ(QVString::encodeHtmlEntitites(QStringLiteral("<a href=\"x\">&'")),
              QStringLiteral("&lt;a href=&quot;x&quot;&gt;&amp;&apos;"));
    // Ranges are given as location and length; a range reaching past the end of "oslo" leaves the
    // text unchanged instead of failing.
    EXPECT_EQ(QVString::upperCasedInRange(QStringLiteral("oslo"), {0, 1}), QStringLiteral("Oslo"));
    EXPECT_EQ(QVString::upperCasedInRange(QStringLiteral("oslo"), {2, 5}), QStringLiteral("oslo"));
    // The range starts at 0 and stops before the separator. In "a,b,c" the first comma is at index
    // 1, giving {0, 1}, and the second is at index 3, giving {0, 3}.
    EXPECT_EQ(QVString::rangeToFirstOccurrenceOfChar(QStringLiteral("a,b,c"), QStringLiteral(",")),
              (QVRange{0, 1}));
    EXPECT_EQ(QVString::rangeToSecondOccurrenceOfChar(QStringLiteral("a,b,c"), QStringLiteral(",")),
              (QVRange{0, 3}));
    // The range covers what follows the last separator. In "a,b,cd" that comma is at index 3, so
    // the range is {4, 2}, the text "cd". With no separator the result is zeroRange().
    EXPECT_EQ(QVString::rangeFromLastOccurrenceOfChar(QStringLiteral("a,b,cd"), QStringLiteral(",")),
              (QVRange{4, 2}));
    EXPECT_EQ(QVString::rangeToFirstOccurrenceOfChar(QStringLiteral("abc"), QStringLiteral(",")),
              QVString::zeroRange());
    // Text in the "yyyy-MM-dd HH:mm:ss" form survives a parse and format round trip; a dotted,
    // day-first date does not parse.
    EXPECT_EQ(QVString::formatDate(QVString::dateValue(QStringLiteral("2026-12-13 08:30:00"))),
              QStringLiteral("2026-12-13 08:30:00"));
    EXPECT_FALSE(QVString::dateValue(QStringLiteral("13.12.2026")).isValid());
}

TEST(QVArrayTest, SortsByPlainComparison) {
    QStringList strings{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("c"), QStringLiteral("A")};
    // Ascending order compares code points, so the upper-case letters come before the lower-case
    // ones: "A", "B", "a", "c".
    QVArray::sortArrayOfString(strings, true);
    EXPECT_EQ(strings, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a"),
                                    QStringLiteral("c")}));
    QVArray::sortArrayOfString(strings, false);
    EXPECT_EQ(strings.first(), QStringLiteral("c"));
}

TEST(QVColorTest, ComponentsAndHex) {
    EXPECT_EQ(QVColor::rgbColorWithRed(255, 255, 255), QColor(Qt::white));
    // The alpha argument is on the 0–255 scale, so 51 / 255 gives 0.2.
    EXPECT_EQ(QVColor::rgbColorWithRed(0, 0, 0, 51).alphaF(), 0.2f);
    EXPECT_EQ(QVColor::colorFromHex(QStringLiteral("ff8000")), QColor(255, 128, 0));
    // Six hex digits give a colour. Five digits, or a character that is not a hex digit, give
    // std::nullopt rather than a partial colour.
    EXPECT_EQ(QVColor::colorFromHex(QStringLiteral("ff800")), std::nullopt);
    EXPECT_EQ(QVColor::colorFromHex(QStringLiteral("gg8000")), std::nullopt);
    EXPECT_DOUBLE_EQ(QVColor::intensity(QColor(Qt::white)), 1.0);
}

TEST(QVNumberFormatterTest, WordsAndNumbers) {
    // Yes/no words are matched regardless of case and become booleans. Whole numbers become
    // qint64, decimals become double, and other text gives an invalid QVariant.
    EXPECT_EQ(QVNumberFormatter::numberFromStringBoolSafe(QStringLiteral("YES")), QVariant(true));
    EXPECT_EQ(QVNumberFormatter::numberFromStringBoolSafe(QStringLiteral("False")), QVariant(false));
    EXPECT_EQ(QVNumberFormatter::numberFromStringBoolSafe(QStringLiteral("42")), QVariant(qint64(42)));
    EXPECT_EQ(QVNumberFormatter::numberFromStringBoolSafe(QStringLiteral("2.5")), QVariant(2.5));
    EXPECT_FALSE(QVNumberFormatter::numberFromStringBoolSafe(QStringLiteral("maybe")).isValid());
}
