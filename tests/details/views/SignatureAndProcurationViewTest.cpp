/*
 * Tests how the signature and procuration box lays out. The header row always comes first. Under
 * it, each record that is present is stacked as a title, a date, a description and an explanation,
 * each with a fixed gap below it. The box height then follows from where the last label ends.
 * Helpers build the records, lay out a view at y 40 with zero height, and walk one part's labels
 * while returning the y where the next part should begin. The tests cover the cases with neither
 * record, with both, and with only one. They also check that long texts wrap, that empty texts
 * keep their gaps, and that laying out again changes no frame.
 */
#include <gtest/gtest.h>

#include "app/style/DesignElements.h"
#include "details/rows/ActionDetailCell.h"
#include "details/views/SignatureAndProcurationView.h"
#include "platform/ui/Label.h"

namespace {

constexpr double kViewWidth = 300;

// Builds a record from its three texts. The signature constant below is made with it as well, so a
// TSignature is initialised from a TProcuration here.
TProcuration texts(const QString& date, const QString& description, const QString& explanation) {
    TProcuration record;
    record.date = date;
    record.entityDescription = description;
    record.explanation = explanation;
    return record;
}

const TSignature kSignature = texts(QStringLiteral("12.03.2009"), QStringLiteral("Daglig leder alene."),
                                    QStringLiteral("Selskapet forpliktes av daglig leder."));
const TProcuration kProcuration = texts(QStringLiteral("01.07.2011"), QStringLiteral("Prokura hver for seg."),
                                        QStringLiteral("Kari Nordmann"));

struct Labels {
    ui::Label* title;
    ui::Label* date;
    ui::Label* description;
    ui::Label* explanation;
};

Labels signatureLabels(const SignatureAndProcurationView& view) {
    return {view.signatureTitleLabel(), view.signatureDateLabel(), view.signatureDescriptionLabel(),
            view.signatureExplanationLabel()};
}

Labels procurationLabels(const SignatureAndProcurationView& view) {
    return {view.procurationTitleLabel(), view.procurationDateLabel(), view.procurationDescriptionLabel(),
            view.procurationExplanationLabel()};
}

// Starts with zero height at y 40, so every height the tests check comes from layoutSubviews
// alone, and the origin shows whether the box keeps its place.
std::unique_ptr<SignatureAndProcurationView> laidOut(const std::optional<TSignature>& signature,
                                                     const std::optional<TProcuration>& procuration) {
    auto view =
        std::make_unique<SignatureAndProcurationView>(QRectF(0, 40, kViewWidth, 0), signature, procuration);
    view->layoutSubviews();
    return view;
}

// Checks the part's texts and that its labels follow each other with their gaps from y on;
// returns the y below the part.
double expectPart(const Labels& labels, const QString& title, const TProcuration& record, double y) {
    EXPECT_EQ(labels.title->text(), title);
    EXPECT_EQ(labels.date->text(), record.date);
    EXPECT_EQ(labels.description->text(), record.entityDescription);
    EXPECT_EQ(labels.explanation->text(), record.explanation);
    // Gaps below title, date, description and explanation, in that order. A title gap of 10 and
    // later gaps of 20 mean the first label's bottom plus 10 gives the date's y.
    const double gaps[] = {10, 20, 20, 20};
    const ui::Label* ordered[] = {labels.title, labels.date, labels.description, labels.explanation};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ordered[i]->frame().topLeft(), QPointF(10, y)) << i;
        EXPECT_LE(ordered[i]->frame().width(), kViewWidth - 20) << i;
        EXPECT_EQ(ordered[i]->textColor(), QColor(38, 38, 38)) << i;
        // Each next y is truncated to a whole point. For example, a bottom of 57.6 plus a gap of
        // 20 gives 77, not 77.6.
        y = std::trunc(ordered[i]->frame().bottom() + gaps[i]);
    }
    return y;
}

void expectAbsent(const Labels& labels) {
    EXPECT_EQ(labels.title, nullptr);
    EXPECT_EQ(labels.date, nullptr);
    EXPECT_EQ(labels.description, nullptr);
    EXPECT_EQ(labels.explanation, nullptr);
}

// The header's height is where every test measures the first part from: 15 points lower when a
// part is present.
double headerHeight(const SignatureAndProcurationView& view) {
    return view.headerCell()->frame().height();
}

TEST(SignatureAndProcurationViewTest, HeaderRowIsALockedTitleAcrossTheTop) {
    const auto view = laidOut(std::nullopt, std::nullopt);
    const ActionDetailCell* header = view->headerCell();

    ASSERT_NE(header->title(), nullptr);
    EXPECT_EQ(header->title()->text(), QStringLiteral("Signatur og prokura"));
    EXPECT_EQ(header->title()->font().pixelSize(), 15);
    EXPECT_EQ(header->title()->frame().topLeft(), QPointF(10, 10));
    EXPECT_TRUE(header->shouldLockPressedBg());
    EXPECT_FALSE(header->isUserInteractionEnabled());
    // The header spans the full width from the box's own top. Its height is the title's bottom
    // plus 10, which mirrors the 10-point inset at the top.
    EXPECT_EQ(header->frame(), QRectF(0, 0, kViewWidth, header->title()->frame().bottom() + 10));
    EXPECT_EQ(view->backgroundColor(), QColor(Qt::white));
}

TEST(SignatureAndProcurationViewTest, WithNeitherTheBoxIsTheHeaderAndTwentyFivePoints) {
    const auto view = laidOut(std::nullopt, std::nullopt);
    expectAbsent(signatureLabels(*view));
    expectAbsent(procurationLabels(*view));
    EXPECT_EQ(view->subviews().size(), 1);
    // With no records, the box is only the header plus 25 points, and it keeps its origin at y 40.
    EXPECT_EQ(view->frame(), QRectF(0, 40, kViewWidth, headerHeight(*view) + 25));
    EXPECT_EQ(view->cornerRadius(), DesignElements::guiGroupCornerRadius());
}

TEST(SignatureAndProcurationViewTest, SignatureThenProcurationStackUnderTheHeader) {
    const auto view = laidOut(kSignature, kProcuration);
    double y =
        expectPart(signatureLabels(*view), QStringLiteral("Signatur"), kSignature, headerHeight(*view) + 15);
    y = expectPart(procurationLabels(*view), QStringLiteral("Prokura"), kProcuration, y);
    // The box ends 10 points below the y that the last part leaves, and that y already includes
    // the explanation's 20-point gap.
    EXPECT_EQ(view->frame().height(), y + 10);
}

TEST(SignatureAndProcurationViewTest, OnlyAProcurationStartsFifteenPointsBelowTheHeader) {
    const auto view = laidOut(std::nullopt, kProcuration);
    expectAbsent(signatureLabels(*view));
    const double y = expectPart(procurationLabels(*view), QStringLiteral("Prokura"), kProcuration,
                                headerHeight(*view) + 15);
    EXPECT_EQ(view->frame().height(), y + 10);
}

TEST(SignatureAndProcurationViewTest, OnlyASignatureEndsTheBoxBelowItsExplanation) {
    const auto view = laidOut(kSignature, std::nullopt);
    expectAbsent(procurationLabels(*view));
    const double y =
        expectPart(signatureLabels(*view), QStringLiteral("Signatur"), kSignature, headerHeight(*view) + 15);
    EXPECT_EQ(view->frame().height(), y + 10);
}

TEST(SignatureAndProcurationViewTest, LongTextsWrapAtWordsAndPushTheRestDown) {
    const QString longText =
        QStringLiteral("Styrets leder og ett styremedlem i fellesskap, eller daglig leder alene, ") +
        QStringLiteral("kan signere for selskapet i alle saker som gjelder den daglige driften.");
    const auto view = laidOut(texts(QStringLiteral("12.03.2009"), longText, longText), kProcuration);
    const ui::Label* description = view->signatureDescriptionLabel();
    const ui::Label* date = view->signatureDateLabel();

    EXPECT_EQ(description->numberOfLines(), 0);
    EXPECT_EQ(description->lineBreakMode(), ui::LineBreakMode::WordWrap);
    // Three date heights is the lower bound used for a text long enough to wrap onto several lines
    // at 280 points.
    EXPECT_GE(description->frame().height(), 3 * date->frame().height());
    const double y =
        expectPart(signatureLabels(*view), QStringLiteral("Signatur"),
                   texts(QStringLiteral("12.03.2009"), longText, longText), headerHeight(*view) + 15);
    // The procuration title must start exactly where the grown signature part ends, so wrapping
    // pushes the later part down.
    EXPECT_EQ(view->procurationTitleLabel()->frame().y(), y);
}

TEST(SignatureAndProcurationViewTest, EmptyTextsTakeNoHeightButKeepTheirGaps) {
    const TSignature empty = texts(QString(), QString(), QString());
    const auto view = laidOut(empty, std::nullopt);
    const double titleBottom = view->signatureTitleLabel()->frame().bottom();
    // Empty labels add no height, but the gaps of 10, 20, 20 and 20 and the closing 10 remain
    // below the title's bottom.
    EXPECT_EQ(view->frame().height(), titleBottom + 10 + 20 + 20 + 20 + 10);
}

// Layout must be repeatable: a second pass must not add to the box's height or move the labels.
TEST(SignatureAndProcurationViewTest, LayingOutAgainKeepsTheSameFrames) {
    const auto view = laidOut(kSignature, kProcuration);
    const QRectF box = view->frame();
    const QRectF explanation = view->procurationExplanationLabel()->frame();
    view->layoutSubviews();
    EXPECT_EQ(view->frame(), box);
    EXPECT_EQ(view->procurationExplanationLabel()->frame(), explanation);
}

} // namespace
