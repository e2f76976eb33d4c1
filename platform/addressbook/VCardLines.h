#pragma once

// The logical lines of a stored vCard, each parsed where it can be, and edits to them: a line
// rewritten or dropped, new lines after a line. The edited text keeps every line that was not
// edited byte for byte, folds and line ends included. A line written into a vCard 2.1 card, whose
// readers take text as ASCII unless told otherwise, declares CHARSET=UTF-8 where it holds other
// text. Any thread.

#include <optional>

#include <QByteArray>
#include <QList>

#include "VCardSyntax.h"

namespace addressbook {

class VCardLines {
public:
    explicit VCardLines(const QByteArray& utf8);

    // Whether the text is one vCard: BEGIN:VCARD first, END:VCARD last.
    bool isVCard() const;
    // The lines between BEGIN and END that parse as content lines, in order.
    QList<qsizetype> contentLines() const;
    // Those of them with the name (upper-case, without group).
    QList<qsizetype> linesNamed(const QString& name) const;
    const VCardContentLine& content(qsizetype line) const { return *m_contents.at(line); }
    // The content line's text before its value: group, name and parameters as stored.
    QString head(qsizetype line) const;
    // The last line before END, after which a field's first line goes.
    qsizetype lastLineBeforeEnd() const { return m_lines.size() - 2; }

    void rewrite(qsizetype line, const QString& text);
    void drop(qsizetype line);
    // New lines after the same line stay in the order they were added.
    void insertAfter(qsizetype line, const QString& text);

    QByteArray text() const;

private:
    // The line as it is written into this card, folded.
    QByteArray written(const QString& text) const;

    QList<VCardStoredLine> m_lines;
    QList<std::optional<VCardContentLine>> m_contents;
    QList<QByteArray> m_edited; // each line's bytes as they are now; empty once dropped
    QList<QByteArray> m_after;  // the new lines after each line
    bool m_version21 = false;
};

} // namespace addressbook
