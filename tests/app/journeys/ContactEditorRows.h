#pragma once

// What a person reads in the contact editor: every row's caption and value drawn whole, wrapped
// where they are long, the value's line breaks kept, and nothing drawn past its row or the edge of
// what shows the editor (the screen, or the tablet's popover).

#include <gtest/gtest.h>

#include <functional>

#include <QRegularExpression>

#include "platform/addressbook/NewPersonViewController.h"
#include "platform/addressbook/PersonFieldCell.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

inline QString withoutSpaces(QString text) {
    static const QRegularExpression spaces(QStringLiteral("\\s"));
    return text.remove(spaces);
}

// The label draws every line of the text on a line or lines of its own, nothing of it left out or
// truncated, inside the cell and inside the edge.
inline testing::AssertionResult drawsWhole(const ui::Label* label, const QString& text, const ui::View* cell,
                                           const ui::View* edge) {
    if (!label->isVisibleTo(cell))
        return testing::AssertionFailure() << "\"" << text.toStdString() << "\" is not shown";
    const QStringList drawn = label->drawnLines();
    const auto failure = [&](const char* what) {
        return testing::AssertionFailure() << "\"" << text.toStdString() << "\" " << what << ": "
                                           << drawn.join(QStringLiteral(" | ")).toStdString();
    };
    qsizetype next = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString shown;
        while (withoutSpaces(shown).size() < withoutSpaces(line).size() && next < drawn.size())
            shown += drawn.at(next++);
        if (withoutSpaces(shown) != withoutSpaces(line))
            return failure("is not drawn line by line");
    }
    if (next != drawn.size())
        return failure("draws more lines than it has");
    const QRectF bounds = label->bounds();
    if (label->sizeThatFits(QSizeF(bounds.width(), 0)).height() > bounds.height() + 0.5)
        return failure("is taller than its label");
    if (!cell->bounds().adjusted(-0.5, -0.5, 0.5, 0.5).contains(label->convertRect(bounds, cell)))
        return failure("reaches past its row");
    const QRectF onEdge = label->convertRect(bounds, edge);
    if (onEdge.left() < 0 || onEdge.right() > edge->bounds().width() + 0.5)
        return failure("reaches past the editor's edge");
    return testing::AssertionSuccess();
}

// The form's field that the editor's row shows.
inline const addressbook::PersonForm::Field& fieldOf(const addressbook::NewPersonViewController* editor,
                                                     const addressbook::PersonFieldCell* cell) {
    return editor->form().fields().at(cell->fieldIndex());
}

// Scrolls the editor's rows into sight one after another and hands each to the visit (nullptr
// for a row the table did not make) until the visit returns true; that row, nullptr when it never
// did.
inline addressbook::PersonFieldCell*
scrollThroughRows(addressbook::NewPersonViewController* editor,
                  const std::function<bool(addressbook::PersonFieldCell*)>& visit) {
    ui::TableView* table = editor->tableView();
    for (int section = 0; section < table->numberOfSections(); ++section) {
        for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
            table->scrollToRowAtIndexPath(ui::IndexPath{section, row}, false);
            table->layoutIfNeeded();
            auto* cell =
                qobject_cast<addressbook::PersonFieldCell*>(table->cellForRowAtIndexPath({section, row}));
            if (visit(cell))
                return cell;
        }
    }
    return nullptr;
}

// The editor's row of the form's field with that caption in that section, scrolled into sight;
// nullptr when there is none.
inline addressbook::PersonFieldCell* editorRow(addressbook::NewPersonViewController* editor,
                                               const QString& section, const QString& caption) {
    return scrollThroughRows(editor, [&](const addressbook::PersonFieldCell* cell) {
        return cell && fieldOf(editor, cell).section == section && fieldOf(editor, cell).caption == caption;
    });
}

// Reads the row's caption and, unless it is empty, its value.
inline void expectRowShownWhole(const addressbook::NewPersonViewController* editor,
                                addressbook::PersonFieldCell* cell, const ui::View* edge) {
    ASSERT_NE(cell, nullptr);
    cell->layoutIfNeeded();
    const addressbook::PersonForm::Field& field = fieldOf(editor, cell);
    EXPECT_TRUE(drawsWhole(cell->textLabel(), field.caption, cell, edge));
    if (!field.text.isEmpty()) {
        EXPECT_TRUE(drawsWhole(cell->detailTextLabel(), field.text, cell, edge))
            << field.caption.toStdString();
    }
}

// Scrolls every row of the editor into sight in turn and reads it, up to a row that is not made.
inline void expectEveryRowShownWhole(addressbook::NewPersonViewController* editor) {
    const ui::View* edge = editor->navigationController()->view();
    scrollThroughRows(editor, [&](addressbook::PersonFieldCell* cell) {
        expectRowShownWhole(editor, cell, edge);
        return testing::Test::HasFatalFailure();
    });
}
