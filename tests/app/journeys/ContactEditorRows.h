#pragma once

// What a person reads in the contact editor: every row's caption and value drawn whole, wrapped
// where they are long, the value's line breaks kept, and nothing drawn past its row or the edge of
// what shows the editor (the screen, or the tablet's popover).

#include <gtest/gtest.h>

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

// Scrolls every row of the editor into sight in turn and reads its caption and, unless it is
// empty, its value.
inline void expectEveryRowShownWhole(addressbook::NewPersonViewController* editor) {
    ui::TableView* table = editor->tableView();
    const ui::View* edge = editor->navigationController()->view();
    for (int section = 0; section < table->numberOfSections(); ++section) {
        for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
            table->scrollToRowAtIndexPath(ui::IndexPath{section, row}, false);
            table->layoutIfNeeded();
            auto* cell =
                qobject_cast<addressbook::PersonFieldCell*>(table->cellForRowAtIndexPath({section, row}));
            ASSERT_NE(cell, nullptr);
            cell->layoutIfNeeded();
            const addressbook::PersonForm::Field& field = editor->form().fields().at(cell->fieldIndex());
            EXPECT_TRUE(drawsWhole(cell->textLabel(), field.caption, cell, edge));
            if (!field.text.isEmpty()) {
                EXPECT_TRUE(drawsWhole(cell->detailTextLabel(), field.text, cell, edge))
                    << field.caption.toStdString();
            }
        }
    }
}
