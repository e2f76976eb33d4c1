#pragma once

// The contact editor driven by keys as a person presses them: Tab and Shift+Tab go from row to row
// as they stand, top to bottom, each row that edits scrolled into sight where a touch reaches it;
// the note edits its lines as they stand.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "../RunningApp.h"
#include "ContactEditorRows.h"
#include "platform/ui/TextView.h"

// The row whose input edits; nullptr when none does.
inline addressbook::PersonFieldCell* editingRow(const addressbook::NewPersonViewController* editor) {
    for (ui::TableViewCell* visible : editor->tableView()->visibleCells()) {
        auto* cell = qobject_cast<addressbook::PersonFieldCell*>(visible);
        if (cell && cell->input()->isEditing())
            return cell;
    }
    return nullptr;
}

// The rect (in the view's coordinates) lies whole inside the editor's table as far as it shows.
inline bool inSight(const addressbook::NewPersonViewController* editor, const ui::View* view,
                    const QRectF& rect) {
    const ui::TableView* table = editor->tableView();
    return table->bounds().adjusted(-0.5, -0.5, 0.5, 0.5).contains(view->convertRect(rect, table));
}

// The row shows whole in the editor, and a touch at its input reaches the input.
inline testing::AssertionResult showsWhereATouchReaches(RunningApp& app,
                                                        const addressbook::NewPersonViewController* editor,
                                                        addressbook::PersonFieldCell* row) {
    if (!row)
        return testing::AssertionFailure() << "no row edits";
    const std::string caption = fieldOf(editor, row).caption.toStdString();
    if (!inSight(editor, row, row->bounds()))
        return testing::AssertionFailure() << caption << " is out of sight";
    if (!app.window()->reachesByTouch(row->input()))
        return testing::AssertionFailure() << "a touch does not reach " << caption;
    return testing::AssertionSuccess();
}

// Presses the key once for every field of the editor and once more, from no field editing: Tab
// edits the fields from the first down, Shift+Tab from the last up, and past the end both go round.
inline void expectTheKeyGoesRoundTheFields(RunningApp& app,
                                           const addressbook::NewPersonViewController* editor, Qt::Key key) {
    const qsizetype count = editor->form().fields().size();
    for (qsizetype press = 0; press <= count; ++press) {
        app.press(key);
        const qsizetype expected = key == Qt::Key_Backtab ? count - 1 - press % count : press % count;
        addressbook::PersonFieldCell* row = editingRow(editor);
        ASSERT_TRUE(showsWhereATouchReaches(app, editor, row)) << "press " << press + 1;
        ASSERT_EQ(row->fieldIndex(), expected)
            << "press " << press + 1 << " edits " << fieldOf(editor, row).caption.toStdString() << ", not "
            << editor->form().fields().at(expected).caption.toStdString();
    }
}

// Where the label draws its first line, in the row's coordinates: its lines stand in the middle
// of its bounds.
inline qreal firstLineTop(const ui::Label* label, const ui::View* row) {
    const QRectF bounds = label->convertRect(label->bounds(), row);
    const qreal lines = QFontMetricsF(label->drawnFont()).height() * label->drawnLines().size();
    return bounds.top() + (bounds.height() - lines) / 2;
}

// Where the text view shows its first line, in the row's coordinates.
inline qreal firstLineTop(const ui::TextView* view, const ui::View* row) {
    const QTextEdit* edit = view->textEdit();
    const QRectF line = edit->cursorRect(QTextCursor(edit->document()->begin()));
    return view->convertPoint(edit->viewport()->mapTo(view, line.topLeft().toPoint()), row).y();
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
