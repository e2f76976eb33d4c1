#pragma once

// The contact editor driven by keys as a person presses them: the note edits its lines as they
// stand.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "ContactEditorRows.h"
#include "platform/ui/TextView.h"

// The rect (in the view's coordinates) lies whole inside the editor's table as far as it shows.
inline bool inSight(const addressbook::NewPersonViewController* editor, const ui::View* view,
                    const QRectF& rect) {
    const ui::TableView* table = editor->tableView();
    return table->bounds().adjusted(-0.5, -0.5, 0.5, 0.5).contains(view->convertRect(rect, table));
}

// The row edits its value in a text view that holds each of the value's lines as a line of its own
// and shows them all, the typing cursor in sight.
inline testing::AssertionResult editsLineByLine(const addressbook::NewPersonViewController* editor,
                                                addressbook::PersonFieldCell* row) {
    auto* view = row ? qobject_cast<ui::TextView*>(row->input()) : nullptr;
    if (!view || !view->isEditing())
        return testing::AssertionFailure() << "no text view of several lines edits";
    const QString value = fieldOf(editor, row).text;
    QTextEdit* edit = view->textEdit();
    if (view->text() != value || edit->document()->blockCount() != value.count(QLatin1Char('\n')) + 1)
        return testing::AssertionFailure() << "does not hold the lines of \"" << value.toStdString() << "\"";
    if (!row->bounds().contains(view->convertRect(view->bounds(), row)))
        return testing::AssertionFailure() << "reaches past its row";
    // A text cursor is as tall as the font's whole pixels; a line, as tall as the font.
    const qreal lineHeight = QFontMetricsF(edit->font()).height();
    const auto lineAt = [lineHeight](const QRectF& cursor) {
        return QRectF(cursor.topLeft(), QSizeF(cursor.width(), lineHeight));
    };
    const QRectF shown = QRectF(edit->viewport()->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (QTextBlock line = edit->document()->begin(); line.isValid(); line = line.next()) {
        QTextCursor end(line);
        end.movePosition(QTextCursor::EndOfBlock);
        if (!shown.contains(lineAt(edit->cursorRect(QTextCursor(line)))) ||
            !shown.contains(lineAt(edit->cursorRect(end))))
            return testing::AssertionFailure() << "does not show \"" << line.text().toStdString() << "\"";
    }
    if (!inSight(editor, view, lineAt(view->cursorRect())))
        return testing::AssertionFailure() << "the line typed into is out of sight";
    return testing::AssertionSuccess();
}
