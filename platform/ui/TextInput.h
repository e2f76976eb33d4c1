#pragma once

// What the one-line text field and the text view of several lines share: each hosts a Qt editor
// that takes the keyboard while the input edits, and one input at a time edits (the first
// responder). Editing follows the first responder, not the window's focus: it ends when another
// input begins or the input resigns, not when the desktop window loses focus. A click, tap or Tab
// into the input begins editing; an input given the keyboard otherwise (setFocus()) begins editing
// once the user types into it. Beginning and ending send EditingDidBegin and EditingDidEnd. What the
// user types brings the input into sight in the scroll view that holds it. GUI thread only.

#include <QFont>

#include "Control.h"

namespace ui {

class TextInput : public Control {
    Q_OBJECT

public:
    virtual QString text() const = 0;
    // Tells no one: not a change the user made.
    virtual void setText(const QString& text) = 0;
    virtual void setPlaceholder(const QString& placeholder) = 0;
    virtual void setFont(const QFont& font);
    void setTextColor(const QColor& color);

    // One input at a time edits: becoming the first responder ends the editing of the one before.
    // Answers whether the input edits now (its delegate may refuse). The cursor goes after the text.
    bool becomeFirstResponder();
    void resignFirstResponder();
    bool isEditing() const { return m_editing; }
    // The input that edits now, nullptr when none does.
    static TextInput* firstResponder();
    // The Qt editor that takes the keyboard.
    QWidget* editor() const { return m_editor; }

    // A tap in the input begins editing.
    void touchesEnded(const Touch& touch) override;
    void layoutSubviews() override;

protected:
    using Control::Control;

    // Makes the editor the input's own, filling it, in the app's regular font; once, from the
    // subclass's constructor.
    void host(QWidget* editor);
    // Begins editing for what the user typed, the cursor staying where the typing left it, and has
    // the scroll view that holds the input show where the user types, as a phone does; false when
    // the delegate refuses.
    bool beginEditingForTyping();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether editing may begin: the delegate's answer where there is one.
    virtual bool shouldBeginEditing() { return true; }
    virtual void moveCursorToEnd() = 0;
    // Where the user types, in the input's coordinates: the whole input, unless it knows the line.
    virtual QRectF typingRect() const { return bounds(); }
    // An idle input shows its text from the start, as far as it fits.
    virtual void showTextFromStart() = 0;
    // Tells the delegate, after the input has begun or ended editing.
    virtual void didBeginEditing() {}
    virtual void didEndEditing() {}

    bool beginEditing(bool cursorToEnd);
    // The editor fills the input.
    void fitEditor();

    QWidget* m_editor = nullptr;
    bool m_editing = false;
};

} // namespace ui
