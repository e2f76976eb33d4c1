/*
 * Checks QVTextFieldLengthValidator, which reads its text through a callback, optionally trims it,
 * and is valid when that text is at least the minimum length. Each case gives the text the
 * validator ends up checking as well as the verdict. A null callback counts as no text, and the
 * callback is called again at every check.
 */
#include <gtest/gtest.h>

#include "lib/QVTextFieldLengthValidator.h"

namespace {

struct LengthCase {
    const char* text; // nullptr: the source gives no text
    qint64 minLength;
    bool trim;
    const char* checkedText;
    bool valid;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << '"' << (c.text ? c.text : "(none)") << "\" min " << c.minLength << (c.trim ? " trimmed" : "");
}

class QVTextFieldLengthValidatorTest : public testing::TestWithParam<LengthCase> {};

} // namespace

TEST_P(QVTextFieldLengthValidatorTest, ChecksTheLengthOfTheFieldsText) {
    const LengthCase& c = GetParam();
    const QString fieldText = c.text ? QString::fromUtf8(c.text) : QString();
    // The lambda copies the field text, so each validator sees one fixed text.
    const QVTextFieldLengthValidator validator([fieldText] { return fieldText; }, c.minLength, c.trim);
    EXPECT_EQ(validator.text(), QString::fromUtf8(c.checkedText));
    EXPECT_EQ(validator.isValid(), c.valid);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, QVTextFieldLengthValidatorTest,
    testing::Values(
        // field text, minimum length, trim, text checked, valid
        LengthCase{"   ", 1, true, "", false}, LengthCase{"   ", 1, false, "   ", true},
        LengthCase{" \tab\t ", 2, true, "ab", true}, LengthCase{" \tab\t ", 3, true, "ab", false},
        LengthCase{"\nab\n", 4, true, "\nab\n", true}, LengthCase{"abc", 3, false, "abc", true},
        LengthCase{"abc", 4, false, "abc", false}, LengthCase{"ø😀", 3, false, "ø😀", true},
        LengthCase{"", 0, false, "", true}, LengthCase{nullptr, 0, true, "", true},
        LengthCase{nullptr, 1, true, "", false}));

TEST(QVTextFieldLengthValidatorTest, ReadsTheSourceAtEachCheck) {
    QString fieldText;
    // The lambda captures by reference, so a later change to fieldText is seen at the next isValid
    // call.
    const QVTextFieldLengthValidator validator([&fieldText] { return fieldText; }, 2, true);
    EXPECT_FALSE(validator.isValid());
    fieldText = QStringLiteral("Oslo");
    EXPECT_TRUE(validator.isValid());
}

TEST(QVTextFieldLengthValidatorTest, NoSourceCountsAsNoText) {
    // An empty std::function stands for no text source; the text is then empty, and a minimum of 1
    // fails.
    const QVTextFieldLengthValidator validator({}, 1, false);
    EXPECT_TRUE(validator.text().isEmpty());
    EXPECT_FALSE(validator.isValid());
}
