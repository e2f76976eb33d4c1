#pragma once

// Breaks a text into lines no wider than a width, as word wrap does: a line ends at a line break of
// the text or after the last word that still fits, and a word is broken between characters only
// when it alone is wider than the line. The text is shaped once; widths are its advances.

#include <vector>

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

namespace ui {

class LineBreaker {
public:
    enum class Unit { Words, Characters };
    struct Line {
        QString text;
        qreal width = 0;
    };

    LineBreaker(const QString& text, const QFont& font, Unit unit);
    Q_DISABLE_COPY_MOVE(LineBreaker)

    // The lines at that width (0: no limit), at most maxLines of them (0: no limit); the last line
    // allowed takes the rest of the text. Spaces around a line are left out.
    QList<Line> lines(qreal width, int maxLines) const;

private:
    struct BreakPosition {
        int position = 0;
        bool forced = false;
    };
    static QList<BreakPosition> breakPositions(const QString& text, Unit unit);
    int lineEnd(int start, qreal width) const;
    // Where the line that starts there ends when its first word is wider than the line.
    int characterEnd(int start, qreal width) const;
    bool fits(int start, int end, qreal width) const;
    // The advance of the text between the two positions, without the spaces around it.
    qreal widthOf(int start, int end) const;
    qreal xAt(int position) const;
    Line restOfText(int start) const;

    QString m_text;
    QTextLayout m_layout;
    QTextLine m_shaped;
    QList<BreakPosition> m_breaks;
    mutable std::vector<qreal> m_xAt; // NaN until read
};

} // namespace ui
