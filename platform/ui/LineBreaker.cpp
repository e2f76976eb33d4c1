#include "LineBreaker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QTextBoundaryFinder>

namespace ui {
namespace {

// Room enough for any text on the one line it is shaped on.
constexpr qreal kUnlimitedWidth = 1e9;

bool isLineSeparator(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// Whether a line break of the text ends just before the position; "\r\n" is one break.
bool lineBreakEndsAt(const QString& text, int position) {
    const QChar before = text.at(position - 1);
    return isLineSeparator(before) &&
           !(before == QLatin1Char('\r') && position < text.size() && text.at(position) == QLatin1Char('\n'));
}

QString withSeparatorsAsSpaces(QString text) {
    std::replace_if(text.begin(), text.end(), isLineSeparator, QLatin1Char(' '));
    return text;
}

} // namespace

// The text is shaped on one line without its line breaks, so that the advance between any two of
// its positions can be read off.
LineBreaker::LineBreaker(const QString& text, const QFont& font, Unit unit)
    : m_text(text)
    , m_layout(withSeparatorsAsSpaces(text), font)
    , m_breaks(breakPositions(text, unit))
    , m_xAt(text.size() + 1, std::numeric_limits<qreal>::quiet_NaN()) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_layout.setTextOption(option);
    m_layout.beginLayout();
    m_shaped = m_layout.createLine();
    m_shaped.setLineWidth(kUnlimitedWidth);
    m_layout.endLayout();
}

// Where a line may end: after a word and the spaces behind it (or after any character), and where
// the text itself breaks the line. The text's own breaks are found here, since Qt's line finder
// misses some of them (one that follows a digit).
QList<LineBreaker::BreakPosition> LineBreaker::breakPositions(const QString& text, Unit unit) {
    QTextBoundaryFinder finder(
        unit == Unit::Words ? QTextBoundaryFinder::Line : QTextBoundaryFinder::Grapheme, text);
    QList<BreakPosition> positions;
    for (int position = 1; position <= text.size(); ++position) {
        finder.setPosition(position);
        const bool forced = lineBreakEndsAt(text, position);
        const bool opportunity =
            finder.isAtBoundary() &&
            (unit == Unit::Characters || (finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity));
        if (forced || opportunity)
            positions.append({position, forced});
    }
    return positions;
}

QList<LineBreaker::Line> LineBreaker::lines(qreal width, int maxLines) const {
    QList<Line> result;
    int start = 0;
    while (start < m_text.size()) {
        if (maxLines > 0 && result.size() + 1 == maxLines) {
            result.append(restOfText(start));
            break;
        }
        const int end = lineEnd(start, width);
        result.append(Line{m_text.mid(start, end - start).trimmed(), widthOf(start, end)});
        start = end;
    }
    return result;
}

int LineBreaker::lineEnd(int start, qreal width) const {
    auto next =
        std::upper_bound(m_breaks.cbegin(), m_breaks.cend(), start,
                         [](int position, const BreakPosition& at) { return position < at.position; });
    int end = start;
    for (; next != m_breaks.cend() && fits(start, next->position, width); ++next) {
        end = next->position;
        if (next->forced)
            break;
    }
    return end > start ? end : characterEnd(start, width);
}

// As many characters as fit, and at least one.
int LineBreaker::characterEnd(int start, qreal width) const {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, m_text);
    finder.setPosition(start);
    int end = int(finder.toNextBoundary());
    for (qsizetype next = finder.toNextBoundary(); next > 0 && fits(start, int(next), width);
         next = finder.toNextBoundary())
        end = int(next);
    return end;
}

bool LineBreaker::fits(int start, int end, qreal width) const {
    return width <= 0 || widthOf(start, end) <= width;
}

qreal LineBreaker::widthOf(int start, int end) const {
    while (start < end && m_text.at(start).isSpace())
        ++start;
    while (end > start && m_text.at(end - 1).isSpace())
        --end;
    return xAt(end) - xAt(start);
}

// Reading a position off the shaped line walks the line, so each is read once.
qreal LineBreaker::xAt(int position) const {
    qreal& x = m_xAt[position];
    if (std::isnan(x))
        x = m_shaped.cursorToX(position);
    return x;
}

// The rest on one line, its own line breaks turned into spaces (as it was shaped).
LineBreaker::Line LineBreaker::restOfText(int start) const {
    return Line{withSeparatorsAsSpaces(m_text.mid(start)).trimmed(), widthOf(start, int(m_text.size()))};
}

} // namespace ui
