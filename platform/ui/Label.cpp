/*
 * Draws read-only text in a view. Changes that move lines (text, font, line count, break mode,
 * size adjusting) drop the cached layouts through textChanged(); colour, alignment and shadow only
 * repaint. laidOut() keeps layouts for two widths, each made by layOut(). It picks a font through
 * fontFittingWidth(), breaks lines with LineBreaker (or keeps one trimmed line), then truncates.
 * sizeThatFits(), drawRect() and drawnLines() read the same cache, so measuring and drawing break
 * lines alike.
 */
#include "Label.h"

#include <cmath>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include "Fonts.h"
#include "LineBreaker.h"

namespace ui {
namespace {

constexpr qreal kDefaultFontSize = 17;

// Clip and both wrap modes map to ElideNone, which leaves an overlong line whole.
Qt::TextElideMode elideMode(LineBreakMode mode) {
    switch (mode) {
    case LineBreakMode::TruncateHead:
        return Qt::ElideLeft;
    case LineBreakMode::TruncateMiddle:
        return Qt::ElideMiddle;
    case LineBreakMode::TruncateTail:
        return Qt::ElideRight;
    default:
        return Qt::ElideNone;
    }
}

// The lines of the text at that width (0: no limit) in the font; a one-line label shows all of its
// text on that line.
QList<LineBreaker::Line> lineTexts(const QString& text, const QFont& font, int numberOfLines,
                                   LineBreakMode mode, qreal width) {
    // A single line ignores the width and is never broken. Trimming only drops spaces and line
    // breaks at its ends.
    if (numberOfLines == 1) {
        const QString line = text.trimmed();
        return {LineBreaker::Line{line, QFontMetricsF(font).horizontalAdvance(line)}};
    }
    // Only CharWrap breaks between characters; every other mode, the truncating ones included,
    // breaks at words.
    const auto unit =
        mode == LineBreakMode::CharWrap ? LineBreaker::Unit::Characters : LineBreaker::Unit::Words;
    return LineBreaker(text, font, unit).lines(width, numberOfLines);
}

Label::AppearanceHook& appearanceHook() {
    // One hook shared by all labels, made on first use.
    static Label::AppearanceHook hook;
    return hook;
}

} // namespace

void Label::setAppearanceHook(AppearanceHook hook) {
    appearanceHook() = std::move(hook);
}

void Label::didMoveToSuperview() {
    // Runs on each move to a superview, re-adds included, so it overrides what was set on the
    // label before. A removal leaves no superview and runs nothing.
    if (appearanceHook() && superview())
        appearanceHook()(*this);
}

Label::Label(const QRectF& frame)
    : View(frame)
    , m_font(Fonts::font(Fonts::Weight::Regular, kDefaultFontSize)) {
    setUserInteractionEnabled(false);
}

void Label::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    textChanged();
}

void Label::setFont(const QFont& font) {
    if (font == m_font)
        return;
    m_font = font;
    textChanged();
}

void Label::setTextColor(const QColor& color) {
    // Colour does not move lines, so the layouts are kept and only a repaint is asked for.
    m_textColor = color;
    update();
}

void Label::setNumberOfLines(int lines) {
    if (lines == m_numberOfLines)
        return;
    m_numberOfLines = lines;
    textChanged();
}

void Label::setLineBreakMode(LineBreakMode mode) {
    if (mode == m_lineBreakMode)
        return;
    m_lineBreakMode = mode;
    textChanged();
}

void Label::setTextAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void Label::setShadow(const QColor& color, const QPointF& offset) {
    m_shadowColor = color;
    m_shadowOffset = offset;
    update();
}

void Label::setAdjustsFontSizeToFitWidth(bool adjusts) {
    if (adjusts == m_adjustsFontSizeToFitWidth)
        return;
    m_adjustsFontSizeToFitWidth = adjusts;
    textChanged();
}

void Label::setMinimumScaleFactor(qreal factor) {
    if (factor == m_minimumScaleFactor)
        return;
    m_minimumScaleFactor = factor;
    textChanged();
}

void Label::textChanged() {
    m_laidOut = {};
    update();
}

QStringList Label::drawnLines() const {
    QStringList texts;
    for (const Line& line : laidOut(bounds().width()).lines)
        texts.append(line.text);
    return texts;
}

QFont Label::drawnFont() const {
    return laidOut(bounds().width()).font;
}

const Label::LaidOut& Label::laidOut(qreal width) const {
    // For example, measured at 0 and then drawn at 200, slot 0 holds 200 and slot 1 holds 0.
    // Measuring at 0 again swaps them instead of laying out anew. Widths match only when exactly
    // equal. The reference lasts only until the next call at another width, or the next change.
    if (m_laidOut[1] && m_laidOut[1]->width == width)
        std::swap(m_laidOut[0], m_laidOut[1]);
    if (!m_laidOut[0] || m_laidOut[0]->width != width) {
        m_laidOut[1] = std::move(m_laidOut[0]);
        m_laidOut[0] = layOut(width);
    }
    return *m_laidOut[0];
}

// The largest size, down to the smallest allowed, at which a one-line label that adjusts fits the
// width; the label's own font otherwise.
QFont Label::fontFittingWidth(qreal width) const {
    // A width of 0 or less means no limit, so there is nothing to shrink for.
    if (!m_adjustsFontSizeToFitWidth || m_numberOfLines != 1 || width <= 0)
        return m_font;
    const QString text = m_text.trimmed();
    const qreal fullWidth = QFontMetricsF(m_font).horizontalAdvance(text);
    if (fullWidth <= width)
        return m_font;
    const int fullSize = QFontInfo(m_font).pixelSize();
    // For example, 17 px at a factor of 0.5 gives ceil(8.5) = 9; a factor of 0 gives 1.
    const int smallest = qBound(1, int(std::ceil(fullSize * m_minimumScaleFactor)), fullSize);
    // Advances grow about in proportion to the size: start just above that guess.
    int size = qBound(smallest, int(fullSize * width / fullWidth) + 1, fullSize);
    QFont font = m_font;
    font.setPixelSize(size);
    // Stops at the smallest size even when the text is still too wide; layOut() then truncates it.
    while (size > smallest && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(--size);
    return font;
}

Label::LaidOut Label::layOut(qreal width) const {
    LaidOut result{width, fontFittingWidth(width), {}};
    const QFontMetricsF metrics(result.font);
    for (const LineBreaker::Line& broken :
         lineTexts(m_text, result.font, m_numberOfLines, m_lineBreakMode, width)) {
        Line line{broken.text, broken.width, {}};
        // A line too long for the width is truncated.
        if (width > 0 && line.width > width && elideMode(m_lineBreakMode) != Qt::ElideNone) {
            line.text = metrics.elidedText(line.text, elideMode(m_lineBreakMode), width);
            // Measured again so that alignment and sizeThatFits() use the shortened width.
            line.width = metrics.horizontalAdvance(line.text);
        }
        line.shaped.setText(line.text);
        // Plain text, so text that looks like markup is drawn as written.
        line.shaped.setTextFormat(Qt::PlainText);
        result.lines.append(line);
    }
    return result;
}

QSizeF Label::sizeThatFits(const QSizeF& size) const {
    if (m_text.isEmpty())
        return {0, 0};
    // A one-line label is measured with no limit, so at the full font size and untruncated,
    // whatever width is offered.
    const LaidOut& measured = laidOut(m_numberOfLines == 1 ? 0 : size.width());
    qreal width = 0;
    for (const Line& line : measured.lines)
        width = qMax(width, line.width);
    return {std::ceil(width), std::ceil(QFontMetricsF(measured.font).height() * measured.lines.size())};
}

void Label::drawRect(QPainter& painter, const QRectF& rect) {
    if (m_text.isEmpty())
        return;
    const LaidOut& drawn = laidOut(rect.width());
    const qreal height = QFontMetricsF(drawn.font).height();
    // For example, a rect 44 high with one line of 20 puts the top 12 down. More lines than fit
    // start above the rect.
    qreal top = rect.top() + (rect.height() - height * drawn.lines.size()) / 2;
    painter.setFont(drawn.font);
    for (const Line& line : drawn.lines) {
        qreal x = rect.left();
        // AlignHCenter wins over AlignRight; any other alignment starts at the left edge.
        if (m_alignment & Qt::AlignHCenter)
            x += (rect.width() - line.width) / 2;
        else if (m_alignment & Qt::AlignRight)
            x += rect.width() - line.width;
        if (m_shadowColor.isValid()) {
            // The shadow is drawn first, so the text covers it where they overlap.
            painter.setPen(m_shadowColor);
            painter.drawStaticText(QPointF(x, top) + m_shadowOffset, line.shaped);
        }
        painter.setPen(m_textColor);
        painter.drawStaticText(QPointF(x, top), line.shaped);
        top += height;
    }
}

} // namespace ui
