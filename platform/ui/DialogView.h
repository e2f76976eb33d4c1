#pragma once

// The base of alerts and action sheets: a panel with a title, a message and buttons over a dimmed
// window. Tapping a button (or tapButton(), for tests and code that drive the screen) runs the
// callback with the button's index and dismisses the dialog; dismiss() closes it without one.
// While it shows in a window, the dialog takes the keys sent to that window, wherever the focus
// is, before the window's shortcuts: Return and Escape tap the buttons its kind gives them (or the
// one set for Escape); Tab and Shift+Tab ring its buttons in turn, and then Return and Space tap
// the ringed one while Escape still taps its own. Any other key goes only to what the dialog
// leaves uncovered (see Window), so nothing under it gets a key.
// Shown inside the key window, or in a view that is never shown when there is no window (tests).
// Once shown the dialog belongs to that view and is deleted after it closes, so owners hold it
// through a QPointer; a dialog never shown belongs to its creator.
// GUI thread only.

#include <functional>
#include <optional>

#include "View.h"

class QKeyEvent;
class QWindow;

namespace ui {

class Button;
class FocusRing;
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
    static constexpr int kNoButton = -1;
    // The button Escape taps, in place of the one the dialog's kind gives it; kNoButton for none.
    // Escape only closes: where the kind's button does more (opens a page), a dialog sets the
    // button that only closes it, or none where no button does.
    void setEscapeKeyButtonIndex(int index) { m_escapeKeyButtonIndex = index; }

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
    void layoutSubviews() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    View* panel() const { return m_panel; }
    Label* titleLabel() const { return m_titleLabel; }
    Label* messageLabel() const { return m_messageLabel; }
    const QList<Button*>& buttons() const { return m_buttons; }

private:
    void takeKeysOfWindow();
    void answerKey(const QKeyEvent& event);
    // The button the key taps; kNoButton for none.
    int buttonForKey(int key) const;
    // From none, forwards rings the first button and backwards the last; past either end it goes
    // round.
    void ringNextButton(bool forwards);

    View* m_panel = nullptr;
    Label* m_titleLabel = nullptr;
    Label* m_messageLabel = nullptr;
    QList<Button*> m_buttons;
    FocusRing* m_focusRing = nullptr;
    int m_ringedButtonIndex = kNoButton;
    int m_cancelButtonIndex = -1;
    std::optional<int> m_escapeKeyButtonIndex;
    Callback m_callback;
    bool m_shown = false;
    QPointer<QWindow> m_keySource;
};

} // namespace ui
