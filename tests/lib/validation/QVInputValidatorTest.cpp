/*
 * Table-driven checks that the e-mail and whole-number tests of QVInputValidator match the entire
 * string. Each case gives the expected result of both tests, and the not-variants must always
 * return the opposite. The cases show that the top-level domain must be two to four letters, that
 * leading or trailing spaces and newlines fail, that only ASCII is accepted, and that a whole
 * number is plain digits with no sign, point or non-ASCII digits.
 */
#include <gtest/gtest.h>

#include "lib/QVInputValidator.h"

namespace {

struct FormatCase {
    const char* text;
    bool isEmail;
    bool isInt;
};

// Printing just the quoted text gives readable parameter names when a case fails.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class QVInputValidatorTest : public testing::TestWithParam<FormatCase> {};

} // namespace

TEST_P(QVInputValidatorTest, MatchesTheWholeText) {
    const FormatCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(QVInputValidator::isValidEmailFormat(text), c.isEmail);
    EXPECT_EQ(QVInputValidator::notValidEmailFormat(text), !c.isEmail);
    EXPECT_EQ(QVInputValidator::isValidInt(text), c.isInt);
    EXPECT_EQ(QVInputValidator::notValidInt(text), !c.isInt);
}

INSTANTIATE_TEST_SUITE_P(Texts, QVInputValidatorTest,
                         testing::Values(
                             // text, is an e-mail address, is a whole number
                             FormatCase{"ola.nordmann@post.no", true, false},
                             FormatCase{"o_la%1-x@mail.sub-domain.info", true, false},
                             FormatCase{"a@b.co", true, false}, FormatCase{"a@b.c", false, false},
                             FormatCase{"a@b.abcde", false, false}, FormatCase{"a@b.museum", false, false},
                             FormatCase{"a@@b.no", false, false}, FormatCase{"@b.no", false, false},
                             FormatCase{"a b@c.no", false, false}, FormatCase{"a@b.no ", false, false},
                             FormatCase{"a@b.no\n", false, false}, FormatCase{"ø@b.no", false, false},
                             FormatCase{"a@b.n0", false, false}, FormatCase{"0123456789", false, true},
                             FormatCase{"7", false, true}, FormatCase{"12a", false, false},
                             FormatCase{"a12", false, false}, FormatCase{"-1", false, false},
                             FormatCase{"+1", false, false}, FormatCase{"1.5", false, false},
                             FormatCase{" 12", false, false}, FormatCase{"12\n", false, false},
                             FormatCase{"١٢", false, false}, FormatCase{"", false, false}));

TEST(QVInputValidatorTest, NoTextMatchesNothing) {
    EXPECT_FALSE(QVInputValidator::isValidEmailFormat(QString()));
    EXPECT_FALSE(QVInputValidator::isValidInt(QString()));
    // A null string is treated like an empty one, so the not-variant returns true.
    EXPECT_TRUE(QVInputValidator::notValidInt(QString()));
}
