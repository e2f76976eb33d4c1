#include "QVLabel.h"

#include "platform/ui/Label.h"

void QVLabel::setString(ui::Label* label, const QString& text, const QFont& /*otherFont*/,
                        QVRange /*range*/) {
    label->setText(text);
}
