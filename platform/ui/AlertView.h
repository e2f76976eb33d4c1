#pragma once

// The platform's alert: a centred panel with a title, a message, an optional spinner and its
// buttons (the cancel button, when given, is button 0; the others follow in order). Two buttons
// stand side by side, more stand one above the other. Return taps the first button that is not
// the cancel button, Escape the cancel button; an alert of one button takes both keys for it.
// See DialogView for showing, tapping and ownership. GUI thread only.

#include "DialogView.h"

namespace ui {

class ActivityIndicator;

class AlertView : public DialogView {
    Q_OBJECT

public:
    AlertView(const QString& title, const QString& message, const QString& cancelButtonTitle = {},
              const QStringList& otherButtonTitles = {});

    void setSpinning(bool spinning);
    bool isSpinning() const;

protected:
    void layoutPanel() override;
    int returnKeyButtonIndex() const override;
    int escapeKeyButtonIndex() const override;

private:
    ActivityIndicator* m_spinner = nullptr;
};

} // namespace ui
