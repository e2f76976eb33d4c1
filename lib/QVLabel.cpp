/*
 * Builds labels sized to their text, and sets text where a second font is asked for but not
 * applied.
 */
#include "QVLabel.h"

#include "platform/ui/Label.h"

void QVLabel::setString(ui::Label* label, const QString& text, const QFont& /*otherFont*/,
                        QVRange /*range*/) {
    label->setText(text);
}

ui::Label* QVLabel::fittedLabel(const QString& text, const QFont& font, const QColor& color) {
    auto* label = new ui::Label;
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    label->setBackgroundColor(Qt::transparent);
    // Sizing comes last, after the text and font it depends on.
    label->sizeToFit();
    return label;
}
