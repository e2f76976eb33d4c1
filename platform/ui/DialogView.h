#pragma once

// The base of alerts and action sheets: a panel with a title, a message and buttons over a dimmed
// window. Tapping a button (or tapButton(), for tests and code that drive the screen) runs the
// callback with the button's index and dismisses the dialog; dismiss() closes it without one.
// While it shows, the dialog has the keyboard: Return and Escape tap the buttons its kind gives
// them, and no key reaches what it covers; once it closes, the keyboard goes back.
// Shown inside the key window, or in a view that is never shown when there is no window (tests).
// Once shown the dialog belongs to that view and is deleted after it closes, so owners hold it
// through a QPointer; a dialog never shown belongs to its creator.
// GUI thread only.

#include <functional>

#include "View.h"

namespace ui {

class Button;
class Label;

class DialogView : public View {
    Q_OBJECT

public:
    static constexpr double kFadeSeconds = 0.2;
    using Callback = std::function<void(int buttonIndex)>;

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    QString title() const;
    void setTitle(const QString& title);
    QString message() const;
    void setMessage(const QString& message);

    int addButton(const QString& title);
    int numberOfButtons() const { return int(m_buttons.size()); }
    QString buttonTitleAtIndex(int index) const;
    Button* buttonAtIndex(int index) const { return m_buttons.value(index); }
    int cancelButtonIndex() const { return m_cancelButtonIndex; }

    void show();
    // Over that view only, so what lies outside it (a navigation bar) still takes taps.
    void showInView(View* host);
    void dismiss(bool animated = true);
    bool isShown() const { return m_shown; }
    void tapButton(int index);
    // The dialogs on screen now, oldest first.
    static QList<DialogView*> shownDialogs();

protected:
    DialogView();
    void setCancelButtonIndex(int index) { m_cancelButtonIndex = index; }
    // The buttons that Return and Escape tap; an index without a button taps none.
    virtual int returnKeyButtonIndex() const { return -1; }
    virtual int escapeKeyButtonIndex() const { return m_cancelButtonIndex; }
    // Places the panel, title, message and buttons in the dialog's bounds.
    virtual void layoutPanel() = 0;
    void layoutSubviews() override { layoutPanel(); }
    void keyPressEvent(QKeyEvent* event) override;
    // Tab stays in the dialog.
    bool focusNextPrevChild(bool /*next*/) override { return true; }

    View* panel() const { return m_panel; }
    Label* titleLabel() const { return m_titleLabel; }
    Label* messageLabel() const { return m_messageLabel; }
    const QList<Button*>& buttons() const { return m_buttons; }

private:
    void takeKeyboard();
    void returnKeyboard();

    View* m_panel = nullptr;
    Label* m_titleLabel = nullptr;
    Label* m_messageLabel = nullptr;
    QList<Button*> m_buttons;
    int m_cancelButtonIndex = -1;
    Callback m_callback;
    bool m_shown = false;
    // Where the keyboard was before the dialog took it.
    QPointer<QWidget> m_focusBefore;
};

} // namespace ui
