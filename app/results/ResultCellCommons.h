#pragma once

// What the result-list cells share: the entry a cell shows, their labels, the call button or
// call label of a phone number, and the contact-point line. Class-level only; GUI thread only.
// Every view made here is added to the given cell, which owns it.

#include <functional>
#include <memory>

#include <QColor>
#include <QFont>
#include <QList>
#include <QVariant>

#include "client/model/ContactPoint.h"
#include "client/model/Entry.h"

class BaseCell;
class Button;

namespace ui {
class Label;
class View;
} // namespace ui

class ResultCellCommons {
public:
    // How a phone number shows in a row: a call button on devices that can call, else a label.
    struct CallPart {
        Button* callButton = nullptr;
        ui::Label* callLabel = nullptr;
        std::function<void()> callBlock;
    };

    // The row geometry the entry rows share: left margin, gap between stacked parts, the space
    // kept free at the right for the disclosure button, and the padding below the last part.
    static constexpr double kMargin = 10;
    static constexpr double kSpacing = 5;
    static constexpr double kRightInset = 50;
    static constexpr double kBottomPadding = 8;

    // Places the view at the left margin at y with that width, keeping its height; answers the
    // y of the next part. Nothing for no view: y itself.
    static double placeStacked(ui::View* view, double y, double width);

    // The cell data that carries an entry, and the entry back from a cell (nullptr for other data).
    static QVariant dataForEntry(const std::shared_ptr<Entry>& entry);
    static std::shared_ptr<Entry> entryOfCell(const BaseCell* cell);

    // The text colour of the result rows.
    static QColor darkGrayColor();
    // A label sized to fit its text, on a clear background, added to the cell; nullptr for an
    // empty text.
    static ui::Label* addLabel(ui::View* cell, const QString& text, const QFont& font,
                               const QColor& color = darkGrayColor());
    // The contact-point line, "label - value" of the first contact point; nullptr for none.
    static ui::Label* labelForContactPoints(const QList<ContactPoint>& contactPoints);
    // The number's call part, added to the cell; nothing for an empty number. The call dials
    // the number without spaces and logs a usage event when the entry id is not empty.
    static CallPart addCallPart(ui::View* cell, const QString& phoneNumber, const QString& entryId);
};
