/*
 * Base for controls that host a Qt editor widget: one static QPointer records the input currently
 * editing, so beginning on one resigns the previous. Editing starts by becomeFirstResponder, by a
 * tap ending inside the input, by typing, or by a user focus move caught in eventFilter; each path
 * runs through beginEditing, which calls the subclass hooks and then sends EditingDidBegin, while
 * resignFirstResponder mirrors it with EditingDidEnd.
 */
#include "TextInput.h"

#include <QFocusEvent>
#include <QPointer>

#include "Fonts.h"
#include "ScrollView.h"
#include "Touch.h"

namespace ui {
namespace {

constexpr qreal kTextFontSize = 17;

// A QPointer resets to null if the editing input is destroyed, so no dangling input is resigned
// later.
QPointer<TextInput>& currentFirstResponder() {
    static QPointer<TextInput> responder;
    return responder;
}

// The user moved the keyboard into the input, rather than the app or the window's activation.
bool isUserMoveIntoTextInput(const QFocusEvent& event) {
    switch (event.reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

} // namespace

void TextInput::host(QWidget* editor) {
    m_editor = editor;
    m_editor->setFont(Fonts::font(Fonts::Weight::Regular, kTextFontSize));
    m_editor->installEventFilter(this);
    setFocusProxy(m_editor);
    fitEditor();
}

void TextInput::setFont(const QFont& font) {
    m_editor->setFont(font);
}

void TextInput::setTextColor(const QColor& color) {
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Text, color);
    m_editor->setPalette(palette);
}

TextInput* TextInput::firstResponder() {
    return currentFirstResponder();
}

bool TextInput::becomeFirstResponder() {
    return beginEditing(true);
}

bool TextInput::beginEditingForTyping() {
    if (!beginEditing(false))
        return false;
    // Typing also scrolls the enclosing scroll view, without animation, to keep typingRect in
    // sight.
    if (ScrollView* scrollView = ScrollView::holding(this))
        scrollView->scrollRectToVisible(convertRect(typingRect(), scrollView), false);
    return true;
}

bool TextInput::beginEditing(bool cursorToEnd) {
    if (m_editing)
        return true;
    if (!shouldBeginEditing())
        return false;
    if (TextInput* previous = currentFirstResponder())
        previous->resignFirstResponder();
    currentFirstResponder() = this;
    // m_editing is set before setFocus so the FocusIn it raises passes the filter without a second
    // request.
    m_editing = true;
    m_editor->setFocus(Qt::OtherFocusReason);
    if (cursorToEnd)
        moveCursorToEnd();
    didBeginEditing();
    sendActions(Event::EditingDidBegin);
    return true;
}

void TextInput::resignFirstResponder() {
    if (!m_editing)
        return;
    m_editing = false;
    // The check keeps an input that is not the recorded one from clearing another input's record.
    if (currentFirstResponder() == this)
        currentFirstResponder() = nullptr;
    m_editor->clearFocus();
    showTextFromStart();
    didEndEditing();
    sendActions(Event::EditingDidEnd);
}

void TextInput::touchesEnded(const Touch& touch) {
    Control::touchesEnded(touch);
    if (isEnabled() && pointInside(touch.locationInView(this)))
        becomeFirstResponder();
}

void TextInput::layoutSubviews() {
    fitEditor();
}

// Also when hosted: an input whose size never changes gets no layout pass.
void TextInput::fitEditor() {
    m_editor->setGeometry(QRect(QPoint(0, 0), size()));
}

bool TextInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_editor)
        return Control::eventFilter(watched, event);
    // A click or Tab into the input asks to begin editing; a refused one takes the focus away again.
    if (event->type() == QEvent::FocusIn && !m_editing &&
        isUserMoveIntoTextInput(*static_cast<QFocusEvent*>(event)) && !becomeFirstResponder()) {
        m_editor->clearFocus();
        return true;
    }
    return Control::eventFilter(watched, event);
}

} // namespace ui
