#pragma once

// The app's top-level window: the device's screen size, the status bar on top and the root
// view controller's view below it. Alerts and modal screens are shown inside it. A key that what
// has the focus leaves taps the control whose key equivalent it is, where a touch could reach
// that control; Tab and Shift+Tab go round the text inputs a touch could reach, in TabOrder. Owns
// its root view controller. GUI thread only.

#include <QPointer>

#include "View.h"

namespace ui {

class StatusBar;
class TextInput;
class ViewController;

class Window : public View {
    Q_OBJECT

public:
    static constexpr qreal kStatusBarHeight = 20;

    Window();

    ViewController* rootViewController() const { return m_rootViewController; }
    // Takes ownership.
    void setRootViewController(ViewController* controller);
    // Shows the window and makes it the one alerts go to; the root controller appears.
    void makeKeyAndVisible();
    static Window* keyWindow();

    // The area below the status bar, where screens go.
    QRectF contentFrame() const;
    // How much of the window's height the status bar takes: its height while it shows, else 0.
    static qreal statusBarThickness();
    StatusBar* statusBar() const { return m_statusBar; }
    // Taps the shown control that has the key as its key equivalent and that a touch at its centre
    // reaches (not hidden, covered or out of the window), the front one where several do; false
    // when there is none.
    bool tapControlForKey(const QKeyEvent& event);
    // Whether a touch at the view's centre reaches it: shown and enabled, not covered, in the window.
    bool reachesByTouch(View* view);

    void layoutSubviews() override;

protected:
    // Minimising or hiding the window sends the application to the background; restoring or
    // showing it again brings it back.
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab (and Qt, when what has the keyboard hides): the next or previous text input
    // in the tab order begins editing, with the cursor after its text; with none, the window takes
    // the keyboard.
    bool focusNextPrevChild(bool next) override;

private:
    void followWindowVisibility(bool onScreen);
    // The input that edits, or else has the keyboard; nullptr when none of this window's does.
    TextInput* inputWithKeyboard() const;

    StatusBar* m_statusBar = nullptr;
    bool m_minimized = false;
    QPointer<ViewController> m_rootViewController;
};

} // namespace ui
