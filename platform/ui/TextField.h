#pragma once

// A one-line text input hosting a QLineEdit: placeholder, font, colour, alignment, secure entry,
// a clear button shown by its mode, and a delegate asked before each change of the text, before
// editing begins, on return and on clear, and told when editing begins and ends. Editing follows
// the first responder, not the window's focus: it ends when another field begins or the field
// resigns, not when the desktop window loses focus. A click or Tab into the field begins editing;
// a field given the keyboard otherwise (setFocus()) begins editing once the user types into it.
// Every change the user makes (typing or the clear button) sends EditingChanged once the field
// holds the new text.
// GUI thread only; the delegate is not owned.

#include <QFont>

#include "Control.h"
#include "WeakDelegate.h"

class QAction;
class QLineEdit;

namespace ui {

class TextField;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(TextField* /*field*/) { return true; }
    virtual void textFieldDidBeginEditing(TextField* /*field*/) {}
    virtual void textFieldDidEndEditing(TextField* /*field*/) {}
    // The characters at [location, location + length) are to become the replacement.
    virtual bool textFieldShouldChangeCharactersInRange(TextField* /*field*/, int /*location*/,
                                                        int /*length*/, const QString& /*replacement*/) {
        return true;
    }
    virtual bool textFieldShouldReturn(TextField* /*field*/) { return true; }
    virtual bool textFieldShouldClear(TextField* /*field*/) { return true; }
};

class TextField : public Control {
    Q_OBJECT

public:
    enum class ClearButtonMode { Never, WhileEditing, UnlessEditing, Always };

    explicit TextField(const QRectF& frame = {});

    // The text as accepted: during a should-change question, the text before the change.
    QString text() const;
    void setText(const QString& text);
    QString placeholder() const;
    void setPlaceholder(const QString& placeholder);
    void setFont(const QFont& font);
    void setTextColor(const QColor& color);
    void setTextAlignment(Qt::Alignment alignment);
    void setSecureTextEntry(bool secure);
    void setClearButtonMode(ClearButtonMode mode);
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }

    // One field at a time edits: becoming the first responder ends the editing of the one before.
    // Answers whether the field edits now (its delegate may refuse).
    bool becomeFirstResponder();
    void resignFirstResponder();
    bool isEditing() const { return m_editing; }
    // The field that edits now, nullptr when none does.
    static TextField* firstResponder();
    // What the clear button does: asks the delegate, then empties the field.
    void clearButtonTapped();
    QLineEdit* lineEdit() const { return m_lineEdit; }

    // A tap in the field begins editing.
    void touchesEnded(const Touch& touch) override;

    void layoutSubviews() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textEdited(const QString& text);
    // Begins editing for what the user typed, the cursor staying where the typing left it; false
    // when the delegate refuses.
    bool beginEditingForTyping();
    void returnPressed();
    void refreshClearButton();
    // The text area fills the field.
    void fitLineEdit();

    QLineEdit* m_lineEdit = nullptr;
    QAction* m_clearAction = nullptr;
    ClearButtonMode m_clearButtonMode = ClearButtonMode::Never;
    QString m_acceptedText;
    bool m_editing = false;
    WeakDelegate<TextFieldDelegate> m_delegate;
};

} // namespace ui
