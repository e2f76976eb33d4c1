/*
 * Holds the pieces that the result cells build from. An entry travels as a QVariant in the cell's
 * data, via dataForEntry, and comes back through entryOfCell. The label helpers return null for
 * empty input, so callers test each view before using it. addCallPart picks either a call button
 * with a dial block or a plain label, depending on whether the device can call.
 */
#include "ResultCellCommons.h"

#include "details/actions/ClientEventUtils.h"
#include "lib/QVLabel.h"
#include "lib/QVUrlHelper.h"
#include "platform/ui/Label.h"

#include "app/lists/BaseCell.h"
#include "app/style/FontFactory.h"
#include "app/views/Button.h"
#include "app/views/ButtonFactory.h"

namespace {

// Fixed width of the call button, which PersonEntryCell keeps when stacking it.
constexpr double kCallButtonWidth = 100;
constexpr double kBoldTextSize = 13;

} // namespace

double ResultCellCommons::placeStacked(ui::View* view, double y, double width) {
    if (!view)
        return y;
    view->setFrame(QRectF(kMargin, y, width, view->frame().height()));
    // E.g. y 10 and a view height of 20 return 35 for the next part.
    return view->frame().bottom() + kSpacing;
}

QVariant ResultCellCommons::dataForEntry(const std::shared_ptr<Entry>& entry) {
    return QVariant::fromValue(entry);
}

std::shared_ptr<Entry> ResultCellCommons::entryOfCell(const BaseCell* cell) {
    return cell->data().value<std::shared_ptr<Entry>>();
}

QColor ResultCellCommons::darkGrayColor() {
    // An even grey at one third intensity per channel.
    return QColor::fromRgbF(1.0 / 3, 1.0 / 3, 1.0 / 3);
}

ui::Label* ResultCellCommons::addLabel(ui::View* cell, const QString& text, const QFont& font,
                                       const QColor& color) {
    // No label for empty text, so rows simply leave that part out.
    if (text.isEmpty())
        return nullptr;
    ui::Label* label = QVLabel::fittedLabel(text, font, color);
    cell->addSubview(label);
    return label;
}

ui::Label* ResultCellCommons::labelForContactPoints(const QList<ContactPoint>& contactPoints) {
    if (contactPoints.isEmpty())
        return nullptr;
    // Only the first contact point is shown.
    const ContactPoint& first = contactPoints.first();
    // The label is not added to any cell here; the caller adds it.
    return QVLabel::fittedLabel(QStringLiteral("%1 - %2").arg(first.label, first.displayValue),
                                FontFactory::font_OpenSansBoldWithSize(kBoldTextSize), darkGrayColor());
}

ResultCellCommons::CallPart ResultCellCommons::addCallPart(ui::View* cell, const QString& phoneNumber,
                                                           const QString& entryId) {
    CallPart part;
    if (phoneNumber.isEmpty())
        return part;
    // Devices that cannot call show the number as bold text instead, with no call block.
    if (!QVUrlHelper::canCall()) {
        part.callLabel = addLabel(cell, phoneNumber, FontFactory::font_OpenSansBoldWithSize(kBoldTextSize));
        return part;
    }
    // Dials a copy without spaces, e.g. "22 33 44 55" becomes "22334455", while the button title
    // keeps the spaces.
    const QString number = QString(phoneNumber).remove(QLatin1Char(' '));
    // Captures by value, so the block can run after this call has returned.
    part.callBlock = [number, entryId] {
        ClientEventUtils::callNumber(number, entryId);
    };
    part.callButton = ButtonFactory::callButtonWithTitle(phoneNumber, kCallButtonWidth);
    cell->addSubview(part.callButton);
    return part;
}
