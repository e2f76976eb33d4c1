/*
 * Adds the action sheet's buttons in a fixed order: the destructive one first, then the others,
 * then cancel. It lays them out as one column pinned to the bottom of the bounds.
 */
#include "ActionSheet.h"

#include "Button.h"
#include "Label.h"

namespace ui {
namespace {

constexpr qreal kSheetMargin = 8;
constexpr qreal kButtonHeight = 44;
constexpr qreal kTitleHeight = 44;

} // namespace

ActionSheet::ActionSheet(const QString& title, const QString& cancelButtonTitle,
                         const QString& destructiveButtonTitle, const QStringList& otherButtonTitles) {
    setTitle(title);
    titleLabel()->setTextColor(QColor(142, 142, 147));
    if (!destructiveButtonTitle.isEmpty()) {
        // Added before any other button, so the destructive button's index is 0; without a
        // destructive title the index stays -1.
        m_destructiveButtonIndex = addButton(destructiveButtonTitle);
        buttonAtIndex(m_destructiveButtonIndex)->setTitleColor(QColor(255, 59, 48));
    }
    for (const QString& other : otherButtonTitles)
        addButton(other);
    if (!cancelButtonTitle.isEmpty())
        setCancelButtonIndex(addButton(cancelButtonTitle));
}

void ActionSheet::layoutPanel() {
    const QRectF area = bounds();
    const qreal width = area.width() - 2 * kSheetMargin;
    qreal y = 0;
    if (!title().isEmpty()) {
        titleLabel()->setFrame(QRectF(0, 0, width, kTitleHeight));
        y = kTitleHeight;
    }
    for (int index = 0; index < numberOfButtons(); ++index) {
        // The cancel button gets an extra margin above it. Example: a title, two other buttons and
        // cancel give a height of 44 + 2·44 + 8 + 44 = 184.
        if (index == cancelButtonIndex())
            y += kSheetMargin;
        buttonAtIndex(index)->setFrame(QRectF(0, y, width, kButtonHeight));
        y += kButtonHeight;
    }
    panel()->setFrame(QRectF(kSheetMargin, area.height() - y - kSheetMargin, width, y));
}

} // namespace ui
