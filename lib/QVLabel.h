#pragma once

// Text with a second font on part of it, for labels. GUI thread only.

#include <QFont>
#include <QString>

#include "QVString.h"

namespace ui {
class Label;
}

class QVLabel {
public:
    // Our labels draw plain text only, so the label gets the text and the font change is left out.
    static void setString(ui::Label* label, const QString& text, const QFont& otherFont, QVRange range);
};
