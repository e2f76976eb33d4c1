/*
 * Checks how Phonenumber reads a written number and renders it. Each ReadCase feeds one input
 * through isValidNumber and number, then compares the prefix, the number, the type and three
 * renderings: the display form, the full form, and the dialling form for "NO" with the number's
 * own code kept. A second parameterised suite checks how fullNumberWithCountryCode replaces the
 * country code from a two-letter code. The plain tests cover inputs that leave nothing after
 * stripping, the stripping helper itself, the mobile check and prefix detection.
 */
#include <gtest/gtest.h>

#include "client/phone/Phonenumber.h"

namespace {

using Type = Phonenumber::Type;

// How one written number is read and rendered. The dialling form is what a call dials: the
// Norwegian code for a number without one, the number's own code otherwise.
struct ReadCase {
    // Becomes the generated test name, so gtest needs it to be unique, non-empty and made only of
    // letters, digits and underscores.
    const char* name;
    const char* input;
    bool valid;
    const char* prefix;
    const char* number;
    Type type;
    const char* display;
    const char* full;
    const char* dialled;
};

class PhonenumberReadTest : public testing::TestWithParam<ReadCase> {};

// The VeryLong case expects thirty digits after +47 to be valid and kept whole, so validity has no
// upper length bound here.
const char* const kThirtyDigits = "123456789012345678901234567890";

} // namespace

TEST_P(PhonenumberReadTest, SplitsAndRenders) {
    const ReadCase& c = GetParam();
    const QString input = QString::fromUtf8(c.input);
    EXPECT_EQ(Phonenumber::isValidNumber(input), c.valid);

    // number gives a value for every case in this suite, including the invalid ones such as "abc".
    // Validity is only reported by isValidNumber.
    const std::optional<Phonenumber> phonenumber = Phonenumber::number(input);
    ASSERT_TRUE(phonenumber.has_value());
    EXPECT_EQ(phonenumber->prefix(), QString::fromUtf8(c.prefix));
    EXPECT_EQ(phonenumber->number(), QString::fromUtf8(c.number));
    EXPECT_EQ(phonenumber->type(), c.type);
    EXPECT_EQ(phonenumber->displayFormatWithOptionalIntPrefix(), QString::fromUtf8(c.display));
    EXPECT_EQ(phonenumber->fullNumber(), QString::fromUtf8(c.full));
    EXPECT_EQ(phonenumber->fullNumberWithCountryCode(QStringLiteral("NO"), true),
              QString::fromUtf8(c.dialled));
}

// A leading + or 00 starts a country code. 47, 44, 46 and 1 are split off as the prefix, while 358
// is not split off: it stays in the number and the prefix is empty. Without a code the prefix is
// 47, and digits starting with 47 but with no + stay in the number. Only the Norwegian 9 and 4
// numbers are typed Mobile; 91234567 displays as "912 34 567" and 22334455 as "22 33 44 55".
// Foreign numbers display as "+code number" with no grouping. A lone + or 00 gives an empty prefix
// and number and renders as "+".
INSTANTIATE_TEST_SUITE_P(
    Numbers, PhonenumberReadTest,
    testing::Values(
        ReadCase{"Mobile", "91234567", true, "47", "91234567", Type::Mobile, "912 34 567", "+4791234567",
                 "+4791234567"},
        ReadCase{"MobileWithPlusAndSpaces", "+47 912 34 567", true, "47", "91234567", Type::Mobile,
                 "912 34 567", "+4791234567", "+4791234567"},
        ReadCase{"MobileWithDoubleZeroAndPunctuation", "0047 (912) 34-567", true, "47", "91234567",
                 Type::Mobile, "912 34 567", "+4791234567", "+4791234567"},
        ReadCase{"MobileWithUnderscoreAndLineFeed", "+47_4123_4567\n", true, "47", "41234567", Type::Mobile,
                 "412 34 567", "+4741234567", "+4741234567"},
        ReadCase{"Landline", "22 33 44 55", true, "47", "22334455", Type::Other, "22 33 44 55", "+4722334455",
                 "+4722334455"},
        ReadCase{"ServiceNumberStartingWith8", "81549300", true, "47", "81549300", Type::Other, "815 49 300",
                 "+4781549300", "+4781549300"},
        ReadCase{"SevenDigits", "1234567", true, "47", "1234567", Type::Other, "1234567", "+471234567",
                 "+471234567"},
        ReadCase{"CountryCodeWithoutPlusStaysInTheNumber", "4791234567", true, "47", "4791234567",
                 Type::Other, "4791234567", "+474791234567", "+474791234567"},
        ReadCase{"British", "+44 2079460958", true, "44", "2079460958", Type::Other, "+44 2079460958",
                 "+442079460958", "+442079460958"},
        ReadCase{"SwedishMobileIsNotTypedMobile", "0046 70 123 45 67", true, "46", "701234567", Type::Other,
                 "+46 701234567", "+46701234567", "+46701234567"},
        ReadCase{"OneDigitCode", "+1 (555) 010-9999", true, "1", "5550109999", Type::Other, "+1 5550109999",
                 "+15550109999", "+15550109999"},
        ReadCase{"UnknownCodeKeepsItsDigits", "+358 40 123 4567", true, "", "358401234567", Type::Other,
                 "+358401234567", "+358401234567", "+358401234567"},
        ReadCase{"TwoCharactersAreNotValid", "12", false, "47", "12", Type::Other, "12", "+4712", "+4712"},
        ReadCase{"OneDigitInParenthesesIsNotValid", "(1)", false, "47", "1", Type::Other, "1", "+471",
                 "+471"},
        ReadCase{"Letters", "abc", false, "47", "abc", Type::Other, "abc", "+47abc", "+47abc"},
        ReadCase{"EightLettersAreNotGrouped", "ABCDEFGH", false, "47", "ABCDEFGH", Type::Other, "ABCDEFGH",
                 "+47ABCDEFGH", "+47ABCDEFGH"},
        ReadCase{"VeryLong", "+47123456789012345678901234567890", true, "47", kThirtyDigits, Type::Other,
                 kThirtyDigits, "+47123456789012345678901234567890", "+47123456789012345678901234567890"},
        ReadCase{"OnlyAPlus", "+", false, "", "", Type::Other, "+", "+", "+"},
        ReadCase{"OnlyDoubleZero", "00", false, "", "", Type::Other, "+", "+", "+"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// A null, empty or separator-only input gives no Phonenumber at all and is not valid. Stripping a
// null string keeps it null rather than empty. Spaces, parentheses, hyphens, underscores and line
// feeds are all removed.
TEST(PhonenumberTest, NothingLeftAfterTheSeparatorsGivesNoNumber) {
    for (const QString& input : {QString(), QStringLiteral(""), QStringLiteral(" ( ) - _\n")}) {
        EXPECT_FALSE(Phonenumber::number(input).has_value()) << input.toStdString();
        EXPECT_FALSE(Phonenumber::isValidNumber(input)) << input.toStdString();
    }
    EXPECT_TRUE(Phonenumber::stripNumberForIllagalCharacters(QString()).isNull());
    EXPECT_EQ(Phonenumber::stripNumberForIllagalCharacters(QStringLiteral(" (22) 33-44_55\n")),
              QStringLiteral("22334455"));
}

// letters is a two-letter country code, or nullptr to pass a null QString. keep asks for the
// number's own code to be kept.
struct DialCase {
    const char* input;
    const char* letters;
    bool keep;
    const char* dialled;
};

class PhonenumberDialTest : public testing::TestWithParam<DialCase> {};

TEST_P(PhonenumberDialTest, ReplacesTheCountryCodeUnlessKept) {
    const DialCase& c = GetParam();
    const std::optional<Phonenumber> phonenumber = Phonenumber::number(QString::fromUtf8(c.input));
    ASSERT_TRUE(phonenumber.has_value());
    const QString letters = c.letters ? QString::fromUtf8(c.letters) : QString();
    EXPECT_EQ(phonenumber->fullNumberWithCountryCode(letters, c.keep), QString::fromUtf8(c.dialled));
}

// Without keep, a known letter code replaces the number's code (NO gives 47, SE gives 46), while
// an unknown code or a null string leaves +44. With keep, DE is ignored and 47 stays. The 358
// number has an empty prefix, so NO puts 47 in front of all of its digits.
INSTANTIATE_TEST_SUITE_P(Countries, PhonenumberDialTest,
                         testing::Values(DialCase{"+44 2079460958", "NO", false, "+472079460958"},
                                         DialCase{"+44 2079460958", "SE", false, "+462079460958"},
                                         DialCase{"+44 2079460958", "XX", false, "+442079460958"},
                                         DialCase{"+44 2079460958", nullptr, false, "+442079460958"},
                                         DialCase{"91234567", "DE", true, "+4791234567"},
                                         DialCase{"+358 401234567", "NO", false, "+47358401234567"}));

// isValidMobileNumber accepts a Norwegian number starting with 4 and also a British one, and
// rejects a Norwegian landline, nine digits without a code, and input with no digits.
// numberIsPrefixed counts + or 00 as a prefix but not a single 0.
TEST(PhonenumberTest, MobileAndPrefixTests) {
    EXPECT_TRUE(Phonenumber::isValidMobileNumber(QStringLiteral("+47 412 34 567")));
    EXPECT_FALSE(Phonenumber::isValidMobileNumber(QStringLiteral("+47 22 33 44 55")));
    EXPECT_FALSE(Phonenumber::isValidMobileNumber(QStringLiteral("912345678")));
    EXPECT_TRUE(Phonenumber::isValidMobileNumber(QStringLiteral("+44 2079460958")));
    EXPECT_FALSE(Phonenumber::isValidMobileNumber(QStringLiteral("()")));

    EXPECT_TRUE(Phonenumber::numberIsPrefixed(QStringLiteral("+47")));
    EXPECT_TRUE(Phonenumber::numberIsPrefixed(QStringLiteral("0047")));
    EXPECT_FALSE(Phonenumber::numberIsPrefixed(QStringLiteral("047")));
}
