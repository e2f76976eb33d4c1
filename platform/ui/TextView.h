#pragma once

// A text input of several lines hosting a QTextEdit for plain text: Return starts a new line, a
// line longer than the view wraps at its width, and Tab and Shift+Tab go on to the next or previous
// input rather than typing a tab. Placeholder, font and colour as the text field has them, on a
// clear background with no margin and its lines a font's height apart, so they stand where a
// label's lines would. Editing and the keyboard go as TextInput has them; every change the user
// makes sends EditingChanged once the view holds the new text. GUI thread only.

#include "TextInput.h"

class QTextEdit;

namespace ui {

class TextView : public TextInput {
    Q_OBJECT

public:
    explicit TextView(const QRectF& frame = {});

    // Its lines end in '\n', whichever break the user typed.
    QString text() const override;
    void setText(const QString& text) override;
    void setPlaceholder(const QString& placeholder) override;
    void setFont(const QFont& font) override;
    // Where the typing cursor stands, in the view's coordinates.
    QRectF cursorRect() const;
    QTextEdit* textEdit() const { return m_textEdit; }

private:
    void moveCursorToEnd() override;
    QRectF typingRect() const override { return cursorRect(); }
    void showTextFromStart() override;
    void textEdited();
    void spaceLinesAsLabelsDo();

    QTextEdit* m_textEdit = nullptr;
};

} // namespace ui
