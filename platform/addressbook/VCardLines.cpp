/*
 * Splits the stored bytes into logical lines once and parses each line between the first and the
 * last. It keeps parallel lists of equal length: each line's parsed content, its current bytes and
 * the bytes added after it. Edits only replace or extend entries, so text() gives each line's
 * current bytes followed by its added lines. Whether the card is version 2.1 is fixed here and
 * decides how every new line is encoded.
 */
#include "VCardLines.h"

#include <algorithm>

namespace addressbook {
namespace {

const QString kCharsetParameter = QStringLiteral("CHARSET");

bool isAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// The line with CHARSET=UTF-8 among its parameters, unless it holds ASCII only or names a
// character set already.
QString declaringUtf8(const QString& line) {
    if (isAscii(line))
        return line;
    const std::optional<VCardContentLine> content = VCardSyntax::parseContentLine(line);
    if (!content || content->parameters.contains(kCharsetParameter))
        return line;
    // The value is the line's tail after the value colon, so chopping its length plus one leaves
    // the head. For example, "NOTE:Zoë" (8 characters, value 3) chops 4 to "NOTE" and becomes
    // "NOTE;CHARSET=UTF-8:Zoë".
    const QString head = line.chopped(content->value.size() + 1);
    return head + QLatin1Char(';') + kCharsetParameter + QStringLiteral("=UTF-8:") + content->value;
}

} // namespace

VCardLines::VCardLines(const QByteArray& utf8)
    : m_lines(VCardSyntax::splitLines(utf8)) {
    for (qsizetype line = 0; line < m_lines.size(); ++line) {
        // The first and last lines (BEGIN and END) are never parsed, so content lines lie strictly
        // between them.
        const bool inside = line > 0 && line + 1 < m_lines.size();
        m_contents.append(inside ? VCardSyntax::parseContentLine(m_lines.at(line).text) : std::nullopt);
        // Current bytes start as the stored ones, folds and blank lines included, so an untouched
        // line is written back unchanged.
        m_edited.append(m_lines.at(line).stored);
        m_after.append(QByteArray());
    }
    const QList<qsizetype> versions = linesNamed(QStringLiteral("VERSION"));
    // Only the first VERSION line counts, and a card without one is not treated as 2.1.
    m_version21 = !versions.isEmpty() && content(versions.first()).value.trimmed() == QLatin1String("2.1");
}

bool VCardLines::isVCard() const {
    return m_lines.size() >= 2 &&
           m_lines.first().text.compare(QLatin1String("BEGIN:VCARD"), Qt::CaseInsensitive) == 0 &&
           m_lines.last().text.compare(QLatin1String("END:VCARD"), Qt::CaseInsensitive) == 0;
}

QList<qsizetype> VCardLines::contentLines() const {
    QList<qsizetype> lines;
    for (qsizetype line = 0; line < m_contents.size(); ++line) {
        if (m_contents.at(line))
            lines.append(line);
    }
    return lines;
}

QList<qsizetype> VCardLines::linesNamed(const QString& name) const {
    QList<qsizetype> lines = contentLines();
    lines.removeIf([this, &name](qsizetype line) { return content(line).name != name; });
    return lines;
}

QString VCardLines::head(qsizetype line) const {
    return m_lines.at(line).text.chopped(content(line).value.size() + 1);
}

void VCardLines::rewrite(qsizetype line, const QString& text) {
    m_edited[line] = written(text);
}

void VCardLines::drop(qsizetype line) {
    // A dropped line writes nothing, but lines inserted after it still appear.
    m_edited[line].clear();
}

void VCardLines::insertAfter(qsizetype line, const QString& text) {
    m_after[line].append(written(text));
}

QByteArray VCardLines::written(const QString& text) const {
    return VCardSyntax::foldLine(m_version21 ? declaringUtf8(text) : text);
}

QByteArray VCardLines::text() const {
    QByteArray text;
    for (qsizetype line = 0; line < m_lines.size(); ++line)
        text.append(m_edited.at(line)).append(m_after.at(line));
    return text;
}

} // namespace addressbook
