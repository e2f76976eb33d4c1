/*
 * Checks how Label measures, wraps, breaks, shrinks and elides text, using named font faces so
 * that sizes can be compared as exact numbers. Parameter tables pair a text, a line limit and a
 * width with the size that sizeToFit or sizeThatFits gives, or with the lines drawnLines returns
 * once a frame is set. Other tests reuse one label across changes of text, font, line count and
 * width, to check that kept measurements are refreshed. The last test checks that the appearance
 * hook runs when a label joins a view.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "support/HookScope.h"

using namespace ui;

namespace {

struct FitCase {
    const char* text;
    // 0 lets the text take as many lines as it needs; 1 keeps it on one line whatever the width.
    int lines;
    qreal width;
    // Heights are whole lines rounded up: one line of 23.15 gives 24, two lines of 46.3 give 47,
    // and three lines of 69.45 give 70.
    QSizeF expected;
};

class LabelFitTest : public testing::TestWithParam<FitCase> {};

// Open Sans Regular at 17 points: a line is 23.15 points high; sizes are rounded up.
TEST_P(LabelFitTest, SizeToFitMeasuresTheTextInOpenSans) {
    const FitCase& c = GetParam();
    Label label(QRectF(5, 6, c.width, 10));
    label.setFont(Fonts::font(Fonts::Weight::Regular, 17));
    label.setNumberOfLines(c.lines);
    label.setText(QString::fromUtf8(c.text));
    label.sizeToFit();
    // sizeToFit changes only the size; the origin stays where the frame put it.
    EXPECT_EQ(label.frame().topLeft(), QPointF(5, 6));
    EXPECT_EQ(label.frame().size(), c.expected) << label.frame().width() << "x" << label.frame().height();
}

// A one-line label grows past its width: "Hello" at width 10 still measures 41, and the wrapped
// text at width 60 measures 170 on one line. At width 80 the text takes three lines, but a
// two-line limit gives a height of 47. Empty text measures zero.
INSTANTIATE_TEST_SUITE_P(Texts, LabelFitTest,
                         testing::Values(FitCase{"Hello", 1, 10, {41, 24}},
                                         FitCase{"Hello world, wrapped", 1, 60, {170, 24}},
                                         FitCase{"Hello world, wrapped", 0, 100, {95, 47}},
                                         FitCase{"Hello world, wrapped", 0, 80, {71, 70}},
                                         FitCase{"Hello world, wrapped", 2, 80, {68, 47}},
                                         FitCase{"", 0, 100, {0, 0}}));

// Measured lines are kept between passes: every change of what they depend on measures again.
TEST(LabelFitTest, ChangesOfTextFontOrLinesAreMeasuredAgain) {
    Label label(QRectF(0, 0, 100, 10));
    label.setFont(Fonts::font(Fonts::Weight::Regular, 17));
    label.setNumberOfLines(0);
    label.setText(QStringLiteral("Hello"));
    // The proposed height of 0 does not limit the answer: the longer text below still comes out
    // two lines high.
    EXPECT_EQ(label.sizeThatFits({100, 0}), QSizeF(41, 24));
    label.setText(QStringLiteral("Hello world, wrapped"));
    EXPECT_EQ(label.sizeThatFits({100, 0}), QSizeF(95, 47));
    label.setNumberOfLines(1);
    // With one line the width of 100 is ignored, as in the fit table.
    EXPECT_EQ(label.sizeThatFits({100, 0}), QSizeF(170, 24));
    label.setFont(Fonts::font(Fonts::Weight::Regular, 34));
    // Only a larger height is checked; the exact size at 34 points is not pinned.
    EXPECT_GT(label.sizeThatFits({100, 0}).height(), 24);
}

// A label is measured at one width and drawn at another: the lines kept for each never mix.
TEST(LabelFitTest, EachWidthKeepsItsOwnLines) {
    Label label(QRectF(0, 0, 100, 10));
    label.setFont(Fonts::font(Fonts::Weight::Regular, 17));
    label.setNumberOfLines(0);
    label.setText(QStringLiteral("Hello world, wrapped"));
    // The widths alternate, so a size kept for one width would show up as a wrong answer at the
    // next; at 200 the whole text fits on one line.
    const QList<std::pair<qreal, QSizeF>> measures{{100, {95, 47}}, {80, {71, 70}},   {100, {95, 47}},
                                                   {80, {71, 70}},  {200, {170, 24}}, {100, {95, 47}},
                                                   {80, {71, 70}}};
    for (const auto& [width, expected] : measures)
        EXPECT_EQ(label.sizeThatFits({width, 0}), expected) << "at width " << width;
}

struct WrapCase {
    const char* name;
    const char* text;
    int lines;
    qreal width; // 0: the width the text asks for on one line
    QStringList expected;
};

class LabelWrapTest : public testing::TestWithParam<WrapCase> {};

// Open Sans Bold at 15 points, drawn in a label as wide as the case says.
TEST_P(LabelWrapTest, WordsBreakOnlyWhenTheyAloneAreWiderThanTheLine) {
    const WrapCase& c = GetParam();
    Label label;
    label.setFont(Fonts::font(Fonts::Weight::Bold, 15));
    label.setNumberOfLines(c.lines);
    label.setLineBreakMode(LineBreakMode::WordWrap);
    label.setText(QString::fromUtf8(c.text));
    // An empty proposed size yields the text's one-line width, so the frame is exactly as wide as
    // the text needs.
    const qreal width = c.width > 0 ? c.width : label.sizeThatFits({}).width();
    label.setFrame(QRectF(0, 0, width, 100));
    EXPECT_EQ(label.drawnLines(), c.expected);
}

// At width 40 "Bompenger" is broken inside the word, because no whole word fits. At 130 "AS" moves
// whole to a new line. With a limit of 2, the last line joins the remaining text with a space.
INSTANTIATE_TEST_SUITE_P(
    Texts, LabelWrapTest,
    testing::Values(
        // A glyph that reaches past its advance ("g") must not push the word's last letter down.
        WrapCase{"word_at_its_own_width", "Kredittvurdering", 0, 0, {"Kredittvurdering"}},
        WrapCase{"words_move_whole", "Kredittvurdering AS", 0, 130, {"Kredittvurdering", "AS"}},
        WrapCase{"word_wider_than_the_line", "Bompenger", 0, 40, {"Bom", "peng", "er"}},
        WrapCase{"line_breaks_kept",
                 "Ingen treff\n\nSlå på posisjon",
                 0,
                 300,
                 {"Ingen treff", "", "Slå på posisjon"}},
        WrapCase{"last_line_takes_the_rest",
                 "Avstand\nKjøretid\nBompenger",
                 2,
                 300,
                 {"Avstand", "Kjøretid Bompenger"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct HardBreakCase {
    const char* name;
    const char* text;
    QStringList expected;
};

class LabelHardBreakTest : public testing::TestWithParam<HardBreakCase> {};

// Whatever the character before it, a line break of the text ends the line, in both wrap modes,
// however wide the label.
TEST_P(LabelHardBreakTest, EveryLineBreakOfTheTextEndsALine) {
    const HardBreakCase& c = GetParam();
    // The same expectations must hold in both wrap modes, so each mode builds its own label.
    for (const LineBreakMode mode : {LineBreakMode::WordWrap, LineBreakMode::CharWrap}) {
        // The 1000-point width keeps every line from wrapping, so only line breaks in the text
        // split it.
        Label label(QRectF(0, 0, 1000, 200));
        label.setNumberOfLines(0);
        label.setLineBreakMode(mode);
        label.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(label.drawnLines(), c.expected) << "char wrap: " << (mode == LineBreakMode::CharWrap);
        // The height is the default font's line height times the number of lines, rounded up; an
        // empty line counts as a full line.
        EXPECT_EQ(label.sizeThatFits({1000, 0}).height(),
                  std::ceil(QFontMetricsF(label.font()).height() * c.expected.size()));
    }
}

// "\r\n" counts as one break, while a lone "\r" is a break of its own, and U+2028 and U+2029 break
// too. A space before a break is dropped from the line, while double spaces inside a line are
// kept.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, LabelHardBreakTest,
    testing::Values(HardBreakCase{"letter", "Navn:  Liv\nMobil", {"Navn:  Liv", "Mobil"}},
                    HardBreakCase{"digit",
                                  "Telefon:  415 92 256\nMobil:  41592256\nDelt via 5775",
                                  {"Telefon:  415 92 256", "Mobil:  41592256", "Delt via 5775"}},
                    HardBreakCase{
                        "punctuation", "Oslo.\n(22) 99-\n«hei»\nx", {"Oslo.", "(22) 99-", "«hei»", "x"}},
                    HardBreakCase{"space", "Adresse: \nOslo", {"Adresse:", "Oslo"}},
                    HardBreakCase{"carriage_return_and_line_feed", "22\r\n33\r44", {"22", "33", "44"}},
                    HardBreakCase{"unicode_separators", "1\u20282\u20293", {"1", "2", "3"}},
                    HardBreakCase{"empty_line_between", "0173\n\n5775", {"0173", "", "5775"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShrinkCase {
    const char* name;
    bool adjusts;
    qreal minimumScale;
    qreal width;
    // The pixel size of drawnFont, which may differ from the font that was set.
    int drawnPixelSize;
    // Whether the drawn line differs from the full text, meaning it was cut short.
    bool elided;
};

class LabelShrinkTest : public testing::TestWithParam<ShrinkCase> {};

// "Kredittvurdering" in Open Sans Semibold at 18 points is about 143 points wide.
TEST_P(LabelShrinkTest, AOneLineLabelThatAdjustsShrinksBeforeItTruncates) {
    const ShrinkCase& c = GetParam();
    Label label(QRectF(0, 0, c.width, 30));
    label.setFont(Fonts::font(Fonts::Weight::Semibold, 18));
    label.setAdjustsFontSizeToFitWidth(c.adjusts);
    label.setMinimumScaleFactor(c.minimumScale);
    label.setText(QStringLiteral("Kredittvurdering"));

    EXPECT_EQ(label.drawnFont().pixelSize(), c.drawnPixelSize);
    // The assertion stops the case before first() could be read from an empty list.
    ASSERT_EQ(label.drawnLines().size(), 1);
    EXPECT_EQ(label.drawnLines().first() != label.text(), c.elided)
        << label.drawnLines().first().toStdString();
    // In every case the drawn line fits within the label's width.
    EXPECT_LE(QFontMetricsF(label.drawnFont()).horizontalAdvance(label.drawnLines().first()), c.width);
    // Measuring asks for room at the full size.
    EXPECT_EQ(label.sizeThatFits({}), QSizeF(144, 25));
}

// At 200 the 143-point text fits at 18. Without adjusting, 120 is too narrow and the text is
// elided at 18. Adjusting lets it shrink to 15 at width 120 and to 12 at width 100. A 0.8 limit
// stops at 15, not below 18 × 0.8 = 14.4, so at width 100 the text is elided instead.
INSTANTIATE_TEST_SUITE_P(Labels, LabelShrinkTest,
                         testing::Values(ShrinkCase{"fits", true, 0, 200, 18, false},
                                         ShrinkCase{"fixed_size", false, 0, 120, 18, true},
                                         ShrinkCase{"shrinks", true, 0, 120, 15, false},
                                         ShrinkCase{"shrinks_to_its_limit", true, 0.8, 100, 15, true},
                                         ShrinkCase{"no_limit", true, 0, 100, 12, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FontsTest, WeightsAreDistinctOpenSansFaces) {
    const QFont regular = Fonts::font(Fonts::Weight::Regular, 15);
    const QFont bold = Fonts::font(Fonts::Weight::Bold, 15);
    EXPECT_TRUE(QFontInfo(regular).family().startsWith(QStringLiteral("Open Sans")));
    EXPECT_EQ(regular.pixelSize(), 15);
    // Bold must be a different face, so the same word takes more room.
    EXPECT_LT(QFontMetricsF(regular).horizontalAdvance(QStringLiteral("Hello")),
              QFontMetricsF(bold).horizontalAdvance(QStringLiteral("Hello")));
    // weightOf reads back the weight a font was made with.
    EXPECT_EQ(Fonts::weightOf(Fonts::font(Fonts::Weight::Semibold, 12)), Fonts::Weight::Semibold);
}

} // namespace

// The appearance hook reaches every label as it is added to a view, and none before.
TEST(LabelAppearanceTest, TheHookRunsWhenALabelIsAddedToAView) {
    // The hook colours text red, so whether it ran shows in the label's text colour.
    const HookScope<&ui::Label::setAppearanceHook> hook(
        [](ui::Label& label) { label.setTextColor(Qt::red); });
    ui::View parent;
    auto* label = new ui::Label;
    const QColor before = label->textColor();
    parent.addSubview(label);

    // The colour read before addSubview shows that the hook did not run when the label was made.
    EXPECT_NE(before, QColor(Qt::red));
    EXPECT_EQ(label->textColor(), QColor(Qt::red));
}
