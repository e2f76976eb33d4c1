/*
 * Wraps a QLineEdit in TextInput and keeps m_acceptedText, the text the delegate has allowed,
 * apart from the line edit's live text. User edits arrive in textEdited, which diffs them against
 * the accepted text, asks the delegate and either restores the old text or adopts the new one;
 * setText writes both at once and asks nothing. The clear button is a trailing action on the line
 * edit whose visibility refreshClearButton recomputes after each change of text or editing state.
 */
#include "TextField.h"

#include <QAction>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace ui {
namespace {

constexpr int kClearIconSize = 16;

// Painted fresh for each field: a filled disc with two white strokes crossing it.
QIcon clearIcon() {
    QPixmap pixmap(kClearIconSize, kClearIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(142, 142, 147));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(0, 0, kClearIconSize, kClearIconSize));
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawLine(QPointF(5, 5), QPointF(11, 11));
    painter.drawLine(QPointF(11, 5), QPointF(5, 11));
    return QIcon(pixmap);
}

} // namespace

TextField::TextField(const QRectF& frame)
    : TextInput(frame)
    , m_lineEdit(new QLineEdit(this)) {
    m_lineEdit->setFrame(false);
    m_lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_lineEdit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    m_clearAction = m_lineEdit->addAction(clearIcon(), QLineEdit::TrailingPosition);
    connect(m_clearAction, &QAction::triggered, this, &TextField::clearButtonTapped);
    connect(m_lineEdit, &QLineEdit::textEdited, this, &TextField::textEdited);
    connect(m_lineEdit, &QLineEdit::returnPressed, this, &TextField::returnPressed);
    host(m_lineEdit);
    refreshClearButton();
}

// While the delegate is asked about a change, the field still holds the text before it.
QString TextField::text() const {
    return m_acceptedText;
}

void TextField::setText(const QString& text) {
    // QLineEdit::setText does not emit textEdited, so text set in code skips the delegate; the
    // view returns to the start only outside editing, leaving the cursor alone while the user
    // types.
    m_lineEdit->setText(text);
    m_acceptedText = text;
    if (!isEditing())
        showTextFromStart();
    refreshClearButton();
}

QString TextField::placeholder() const {
    return m_lineEdit->placeholderText();
}

void TextField::setPlaceholder(const QString& placeholder) {
    m_lineEdit->setPlaceholderText(placeholder);
}

void TextField::setTextAlignment(Qt::Alignment alignment) {
    m_lineEdit->setAlignment(alignment | Qt::AlignVCenter);
}

void TextField::setSecureTextEntry(bool secure) {
    m_lineEdit->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::setClearButtonMode(ClearButtonMode mode) {
    m_clearButtonMode = mode;
    refreshClearButton();
}

bool TextField::shouldBeginEditing() {
    return !m_delegate || m_delegate->textFieldShouldBeginEditing(this);
}

void TextField::moveCursorToEnd() {
    m_lineEdit->end(false);
}

void TextField::showTextFromStart() {
    m_lineEdit->home(false);
}

void TextField::didBeginEditing() {
    refreshClearButton();
    if (m_delegate)
        m_delegate->textFieldDidBeginEditing(this);
}

void TextField::didEndEditing() {
    refreshClearButton();
    if (m_delegate)
        m_delegate->textFieldDidEndEditing(this);
}

void TextField::clearButtonTapped() {
    if (m_delegate && !m_delegate->textFieldShouldClear(this))
        return;
    // EditingChanged follows setText, so handlers already read the empty text.
    setText(QString());
    sendActions(Event::EditingChanged);
}

// Finds the one changed stretch between the accepted text and the edited one and asks the
// delegate; a refused change puts the accepted text back.
void TextField::textEdited(const QString& text) {
    const QString& old = m_acceptedText;
    // E.g. "hello" to "help!": prefix 3, suffix 0 ('o' vs '!'), so location 3, length 2,
    // replacement "p!". The suffix loop is bounded by what the prefix left, so "aa" to "aaa" gives
    // an insertion at 2 with length 0, not an overlap.
    qsizetype prefix = 0;
    while (prefix < old.size() && prefix < text.size() && old.at(prefix) == text.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < old.size() - prefix && suffix < text.size() - prefix &&
           old.at(old.size() - 1 - suffix) == text.at(text.size() - 1 - suffix))
        ++suffix;
    const QString replacement = text.mid(prefix, text.size() - prefix - suffix);
    // Typing into a field that isn't editing yet first begins editing, which the delegate may
    // refuse; either refusal restores the accepted text and puts the cursor at the change.
    if (!beginEditingForTyping() ||
        (m_delegate && !m_delegate->textFieldShouldChangeCharactersInRange(
                           this, int(prefix), int(old.size() - prefix - suffix), replacement))) {
        m_lineEdit->setText(old);
        m_lineEdit->setCursorPosition(int(prefix));
        return;
    }
    // The accepted text changes before EditingChanged so listeners calling text() see the new
    // value.
    m_acceptedText = text;
    refreshClearButton();
    sendActions(Event::EditingChanged);
}

void TextField::returnPressed() {
    if (m_delegate)
        m_delegate->textFieldShouldReturn(this);
}

void TextField::refreshClearButton() {
    // Visibility depends on the live text and on isEditing, so edits and both ends of editing call
    // this.
    const bool hasText = !m_lineEdit->text().isEmpty();
    bool visible = false;
    switch (m_clearButtonMode) {
    case ClearButtonMode::Never:
        break;
    case ClearButtonMode::WhileEditing:
        visible = isEditing() && hasText;
        break;
    case ClearButtonMode::UnlessEditing:
        visible = !isEditing() && hasText;
        break;
    case ClearButtonMode::Always:
        visible = hasText;
        break;
    }
    m_clearAction->setVisible(visible);
}

} // namespace ui
