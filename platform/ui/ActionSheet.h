#pragma once

// A list of choices that slides up from the bottom of the window: an optional title, the
// destructive button (index 0 when given, drawn red), the other buttons and the cancel button
// last, set apart. See DialogView for showing, tapping and ownership. GUI thread only.

#include "DialogView.h"

namespace ui {

class ActionSheet : public DialogView {
    Q_OBJECT

public:
    ActionSheet(const QString& title, const QString& cancelButtonTitle, const QString& destructiveButtonTitle,
                const QStringList& otherButtonTitles);

    int destructiveButtonIndex() const { return m_destructiveButtonIndex; }

protected:
    void layoutPanel() override;

private:
    int m_destructiveButtonIndex = -1;
};

} // namespace ui
