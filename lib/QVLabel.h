#pragma once

// Labels made to fit their text, and text with a second font on part of it. GUI thread only.

#include <QColor>
#include <QFont>
#include <QString>

#include "QVString.h"

namespace ui {
class Label;
}

class QVLabel {
public:
    // A new label on a clear background, sized to its text; the caller owns it.
    static ui::Label* fittedLabel(const QString& text, const QFont& font, const QColor& color);
    // Our labels draw plain text only, so the label gets the text and the font change is left out.
    static void setString(ui::Label* label, const QString& text, const QFont& otherFont, QVRange range);
};
