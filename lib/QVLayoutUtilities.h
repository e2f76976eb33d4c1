#pragma once

// Sizes a label to its text within a width. GUI thread only.

#include <QSizeF>

namespace ui {
class Label;
}

class QVLayoutUtilities {
public:
    // The size of the label's text in its font and line-break mode within the width, with no
    // limit on the height; the label keeps its origin and gets the width and that height.
    static QSizeF constrainLabel(ui::Label* label, double width);
};
