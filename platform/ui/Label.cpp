#include "Label.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include "Fonts.h"

namespace ui {
namespace {

constexpr qreal kDefaultFontSize = 17;
constexpr qreal kUnlimitedWidth = 1e6;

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

Label::AppearanceHook& appearanceHook() {
    static Label::AppearanceHook hook;
    return hook;
}

} // namespace

void Label::setAppearanceHook(AppearanceHook hook) {
    appearanceHook() = std::move(hook);
}

void Label::didMoveToSuperview() {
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

void Label::textChanged() {
    m_laidOut = {};
    update();
}

qreal Label::lineHeight() const {
    return QFontMetricsF(m_font).height();
}

const QList<Label::Line>& Label::lines(qreal width) const {
    if (m_laidOut[1] && m_laidOut[1]->width == width)
        std::swap(m_laidOut[0], m_laidOut[1]);
    if (!m_laidOut[0] || m_laidOut[0]->width != width) {
        m_laidOut[1] = std::move(m_laidOut[0]);
        m_laidOut[0] = LaidOut{width, breakIntoLines(width)};
    }
    return m_laidOut[0]->lines;
}

// The lines the text wraps into at that width (0: no limit); the last one takes what is left.
QList<Label::Line> Label::wrappedLines(qreal width) const {
    const qreal wrapWidth = width > 0 ? width : kUnlimitedWidth;
    QTextOption option;
    option.setWrapMode(m_lineBreakMode == LineBreakMode::CharWrap
                           ? QTextOption::WrapAnywhere
                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A line feed starts a new line; the layout breaks only at a line separator.
    QTextLayout layout(QString(m_text).replace(QLatin1Char('\n'), QChar::LineSeparator), m_font);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<Line> result;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth);
        const bool last = m_numberOfLines > 0 && result.size() + 1 == m_numberOfLines;
        const QString text =
            last ? m_text.mid(line.textStart()) : m_text.mid(line.textStart(), line.textLength());
        result.append(Line{text.trimmed(), 0, {}});
        if (last)
            break;
    }
    layout.endLayout();
    return result;
}

QList<Label::Line> Label::breakIntoLines(qreal width) const {
    const QFontMetricsF metrics(m_font);
    // A one-line label shows all of its text on that line.
    QList<Line> result =
        m_numberOfLines == 1 ? QList<Line>{Line{m_text.trimmed(), 0, {}}} : wrappedLines(width);

    // A line too long for the width is truncated.
    for (Line& line : result) {
        line.width = metrics.horizontalAdvance(line.text);
        if (width > 0 && line.width > width && elideMode(m_lineBreakMode) != Qt::ElideNone) {
            line.text = metrics.elidedText(line.text, elideMode(m_lineBreakMode), width);
            line.width = metrics.horizontalAdvance(line.text);
        }
        line.shaped.setText(line.text);
        line.shaped.setTextFormat(Qt::PlainText);
    }
    return result;
}

QSizeF Label::sizeThatFits(const QSizeF& size) const {
    if (m_text.isEmpty())
        return {0, 0};
    const QList<Line>& measured = lines(m_numberOfLines == 1 ? 0 : size.width());
    qreal width = 0;
    for (const Line& line : measured)
        width = qMax(width, line.width);
    return {std::ceil(width), std::ceil(lineHeight() * measured.size())};
}

void Label::drawRect(QPainter& painter, const QRectF& rect) {
    if (m_text.isEmpty())
        return;
    const QList<Line>& drawn = lines(rect.width());
    const qreal height = lineHeight();
    qreal top = rect.top() + (rect.height() - height * drawn.size()) / 2;
    painter.setFont(m_font);
    for (const Line& line : drawn) {
        qreal x = rect.left();
        if (m_alignment & Qt::AlignHCenter)
            x += (rect.width() - line.width) / 2;
        else if (m_alignment & Qt::AlignRight)
            x += rect.width() - line.width;
        if (m_shadowColor.isValid()) {
            painter.setPen(m_shadowColor);
            painter.drawStaticText(QPointF(x, top) + m_shadowOffset, line.shaped);
        }
        painter.setPen(m_textColor);
        painter.drawStaticText(QPointF(x, top), line.shaped);
        top += height;
    }
}

} // namespace ui
