#include <gtest/gtest.h>

#include "platform/foundation/Format.h"

using foundation::Format;

struct FormatCase {
    const char* format;
    QVariantList arguments;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.format;
}

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, FillsDirectives) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(Format::fill(QString::fromUtf8(c.format), c.arguments), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Directives, FormatTest,
    testing::Values(FormatCase{"%@?q=%@", {QStringLiteral("path"), QStringLiteral("a%20b")}, "path?q=a%20b"},
                    FormatCase{"Error (%d)", {500}, "Error (500)"},
                    FormatCase{"%ld and %lld", {qint64(-3), qint64(4294967297)}, "-3 and 4294967297"},
                    FormatCase{"lat=%f", {59.9127}, "lat=59.912700"}, FormatCase{"%.0f m", {999.4}, "999 m"},
                    FormatCase{"%.1f km", {1.24}, "1.2 km"},
                    // Exact binary ties round to even, as printf rounds them.
                    FormatCase{"%.1f km", {1.25}, "1.2 km"}, FormatCase{"%.0f", {1098.5}, "1098"},
                    FormatCase{"%.0f", {1099.5}, "1100"}, FormatCase{"%.2f", {0.125}, "0.12"},
                    FormatCase{"%.1f", {0.35}, "0.3"}, FormatCase{"%.0f", {-2.5}, "-2"},
                    FormatCase{"100%% %@", {QStringLiteral("sure")}, "100% sure"},
                    FormatCase{"%@ and %@", {QStringLiteral("one")}, "one and "},
                    FormatCase{"%x stays, so does %", {}, "%x stays, so does %"},
                    FormatCase{"%@", {QString::fromUtf8("æøå %d")}, "æøå %d"}));
