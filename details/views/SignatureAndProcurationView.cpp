/*
 * The constructor builds a header cell and, for each of the signature and the procuration that is
 * present, four labels: a bold title, the date, the description and the explanation. Layout spans
 * the header across the width, then stacks each present part's labels downward with fixed gaps at
 * whole-point offsets. Finally it sets the view's own height to the last bottom plus 10, so the
 * height follows the current width and the texts.
 */
#include "SignatureAndProcurationView.h"

#include <cmath>

#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "details/rows/ActionDetailCell.h"
#include "lib/QVColor.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Label.h"

namespace {

constexpr double kSignatureSideMargin = 10;
constexpr double kGapAboveSignature = 15;
constexpr double kGapBelowTitle = 10;
constexpr double kGapBelowText = 20;
constexpr double kBottomMargin = 10;

} // namespace

SignatureAndProcurationView::SignatureAndProcurationView(const QRectF& frame,
                                                         const std::optional<TSignature>& signature,
                                                         const std::optional<TProcuration>& procuration)
    : ui::View(frame) {
    configureViewWithSignature(signature, procuration);
    setBackgroundColor(Qt::white);
}

void SignatureAndProcurationView::configureViewWithSignature(const std::optional<TSignature>& signature,
                                                             const std::optional<TProcuration>& procuration) {
    addHeader();
    m_signature = addPart(QStringLiteral("SignatureTitle"), signature);
    m_procuration = addPart(QStringLiteral("ProcurationTitle"), procuration);
}

void SignatureAndProcurationView::addHeader() {
    DetailData header;
    header.name = foundation::Strings::localized(QStringLiteral("SignatureAndProcurationTitle"));
    m_headerCell = new ActionDetailCell(header);
    m_headerCell->lockBgToPressedState();
    m_headerCell->setUserInteractionEnabled(false);
    m_headerCell->setEdgeInsets({10, 10, 10, m_headerCell->edgeInsets().right});
    if (m_headerCell->title())
        m_headerCell->title()->setFont(FontFactory::font_OpenSansBoldWithSize(15));
    addSubview(m_headerCell);
}

SignatureAndProcurationView::PartLabels
SignatureAndProcurationView::addPart(const QString& titleKey, const std::optional<TProcuration>& texts) {
    // A missing part yields all-null labels, and layoutSubviews checks the title to skip that
    // part.
    if (!texts)
        return {};
    const QFont textFont = FontFactory::font_OpenSansRegularWithSize(16);
    return {addLabel(foundation::Strings::localized(titleKey), FontFactory::font_OpenSansBoldWithSize(18)),
            addLabel(texts->date, textFont), addLabel(texts->entityDescription, textFont),
            addLabel(texts->explanation, textFont)};
}

ui::Label* SignatureAndProcurationView::addLabel(const QString& text, const QFont& font) {
    auto* label = new ui::Label;
    label->setBackgroundColor(QColor());
    label->setTextColor(QVColor::rgbColorWithRed(38, 38, 38));
    label->setFont(font);
    label->setText(text);
    // This gives a single-line size; the description and explanation are rewrapped in layoutPart
    // once their width is known.
    label->sizeToFit();
    addSubview(label);
    return label;
}

void SignatureAndProcurationView::layoutSubviews() {
    const double width = frame().width();
    m_headerCell->setFrame(QRectF(0, 0, width, m_headerCell->frame().height()));
    // The header is laid out at full width and sized to fit before its height is read and
    // truncated to whole points; a header of 44 puts the first title at 59.
    m_headerCell->layoutSubviews();
    m_headerCell->sizeToFit();
    const double headerHeight = std::trunc(m_headerCell->frame().height());

    double y = headerHeight + kGapAboveSignature;
    if (m_signature.title)
        y = layoutPart(m_signature, y);
    if (m_procuration.title)
        y = layoutPart(m_procuration, y);

    // The view sets its own frame here: the top-left stays, and the height becomes whatever the
    // stacked texts need.
    setFrame(QRectF(frame().topLeft(), QSizeF(width, y + kBottomMargin)));
    DesignElements::configureGuiGroupBorderForView(this);
}

double SignatureAndProcurationView::layoutPart(const PartLabels& part, double y) {
    // Title and date keep their sizeToFit heights. A title of 24 from y 59 ends at 83, so the date
    // starts at 93; a date of 20 ends at 113, so the description starts at 133.
    y = std::trunc(placeLabel(part.title, y) + kGapBelowTitle);
    y = std::trunc(placeLabel(part.date, y) + kGapBelowText);
    for (ui::Label* text : {part.description, part.explanation}) {
        placeLabel(text, y);
        // The label is placed first so that it has the inner width before it is rewrapped; its
        // wrapped height then moves y on by that height plus 20.
        makeMultiLineAndResize(text);
        y = std::trunc(y + text->frame().height() + kGapBelowText);
    }
    return y;
}

double SignatureAndProcurationView::placeLabel(ui::Label* label, double y) {
    // The width is the view's width less 10 on each side, for example 300 in a 320-point view.
    label->setFrame(
        QRectF(kSignatureSideMargin, y, frame().width() - 2 * kSignatureSideMargin, label->frame().height()));
    return label->frame().bottom();
}

void SignatureAndProcurationView::makeMultiLineAndResize(ui::Label* label) {
    label->setNumberOfLines(0);
    label->setLineBreakMode(ui::LineBreakMode::WordWrap);
    label->sizeToFit();
}
