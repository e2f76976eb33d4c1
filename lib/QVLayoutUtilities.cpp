/*
 * Fits a label's height to its text within a given width.
 */
#include "QVLayoutUtilities.h"

#include <limits>

#include "platform/ui/Label.h"

QSizeF QVLayoutUtilities::constrainLabel(ui::Label* label, double width) {
    // The int maximum stands for an unbounded height; the returned size may be narrower than the
    // width, while the frame gets the full width.
    const QSizeF size = label->sizeThatFits(QSizeF(width, std::numeric_limits<int>::max()));
    label->setFrame(QRectF(label->frame().topLeft(), QSizeF(width, size.height())));
    return size;
}
