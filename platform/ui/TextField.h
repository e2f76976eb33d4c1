#pragma once

// A one-line text input hosting a QLineEdit: placeholder, font, colour, alignment, secure entry,
// a clear button shown by its mode, and a delegate asked before each change of the text, before
// editing begins, on return and on clear, and told when editing begins and ends. Editing and the
// keyboard go as TextInput has them. Every change the user makes (typing or the clear button)
// sends EditingChanged once the field holds the new text.
// GUI thread only; the delegate is not owned.

#include "TextInput.h"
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

class TextField : public TextInput {
    Q_OBJECT

public:
    enum class ClearButtonMode { Never, WhileEditing, UnlessEditing, Always };

    explicit TextField(const QRectF& frame = {});

    // The text as accepted: during a should-change question, the text before the change.
    QString text() const override;
    void setText(const QString& text) override;
    QString placeholder() const;
    void setPlaceholder(const QString& placeholder) override;
    void setTextAlignment(Qt::Alignment alignment);
    void setSecureTextEntry(bool secure);
    void setClearButtonMode(ClearButtonMode mode);
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }

    // What the clear button does: asks the delegate, then empties the field.
    void clearButtonTapped();
    QLineEdit* lineEdit() const { return m_lineEdit; }

private:
    bool shouldBeginEditing() override;
    void moveCursorToEnd() override;
    void showTextFromStart() override;
    void didBeginEditing() override;
    void didEndEditing() override;
    void textEdited(const QString& text);
    void returnPressed();
    void refreshClearButton();

    QLineEdit* m_lineEdit = nullptr;
    QAction* m_clearAction = nullptr;
    ClearButtonMode m_clearButtonMode = ClearButtonMode::Never;
    QString m_acceptedText;
    WeakDelegate<TextFieldDelegate> m_delegate;
};

} // namespace ui
