#include "TextField.h"

#include <QAction>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include "Fonts.h"
#include "Touch.h"

namespace ui {
namespace {

constexpr qreal kFontSize = 17;
constexpr int kClearIconSize = 16;

QPointer<TextField>& currentFirstResponder() {
    static QPointer<TextField> responder;
    return responder;
}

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

// The user moved the keyboard into the field, rather than the app or the window's activation.
bool isUserMoveIntoTextField(const QFocusEvent& event) {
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

TextField::TextField(const QRectF& frame)
    : Control(frame)
    , m_lineEdit(new QLineEdit(this)) {
    m_lineEdit->setFrame(false);
    m_lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_lineEdit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    m_lineEdit->setFont(Fonts::font(Fonts::Weight::Regular, kFontSize));
    m_lineEdit->installEventFilter(this);
    m_clearAction = m_lineEdit->addAction(clearIcon(), QLineEdit::TrailingPosition);
    connect(m_clearAction, &QAction::triggered, this, &TextField::clearButtonTapped);
    connect(m_lineEdit, &QLineEdit::textEdited, this, &TextField::textEdited);
    connect(m_lineEdit, &QLineEdit::returnPressed, this, &TextField::returnPressed);
    setFocusProxy(m_lineEdit);
    refreshClearButton();
    fitLineEdit();
}

// While the delegate is asked about a change, the field still holds the text before it.
QString TextField::text() const {
    return m_acceptedText;
}

void TextField::setText(const QString& text) {
    m_lineEdit->setText(text);
    m_acceptedText = text;
    if (!m_editing)
        m_lineEdit->home(false);
    refreshClearButton();
}

QString TextField::placeholder() const {
    return m_lineEdit->placeholderText();
}

void TextField::setPlaceholder(const QString& placeholder) {
    m_lineEdit->setPlaceholderText(placeholder);
}

void TextField::setFont(const QFont& font) {
    m_lineEdit->setFont(font);
}

void TextField::setTextColor(const QColor& color) {
    QPalette palette = m_lineEdit->palette();
    palette.setColor(QPalette::Text, color);
    m_lineEdit->setPalette(palette);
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

TextField* TextField::firstResponder() {
    return currentFirstResponder();
}

bool TextField::becomeFirstResponder() {
    if (m_editing)
        return true;
    if (m_delegate && !m_delegate->textFieldShouldBeginEditing(this))
        return false;
    if (TextField* previous = currentFirstResponder())
        previous->resignFirstResponder();
    currentFirstResponder() = this;
    m_editing = true;
    m_lineEdit->setFocus(Qt::OtherFocusReason);
    m_lineEdit->end(false);
    refreshClearButton();
    if (m_delegate)
        m_delegate->textFieldDidBeginEditing(this);
    return true;
}

void TextField::resignFirstResponder() {
    if (!m_editing)
        return;
    m_editing = false;
    if (currentFirstResponder() == this)
        currentFirstResponder() = nullptr;
    m_lineEdit->clearFocus();
    // An idle field shows its text from the start, as far as it fits.
    m_lineEdit->home(false);
    refreshClearButton();
    if (m_delegate)
        m_delegate->textFieldDidEndEditing(this);
}

void TextField::touchesEnded(const Touch& touch) {
    Control::touchesEnded(touch);
    if (isEnabled() && pointInside(touch.locationInView(this)))
        becomeFirstResponder();
}

void TextField::clearButtonTapped() {
    if (m_delegate && !m_delegate->textFieldShouldClear(this))
        return;
    setText(QString());
    sendActions(Event::EditingChanged);
}

void TextField::layoutSubviews() {
    fitLineEdit();
}

// Also at construction: a field whose size never changes gets no layout pass.
void TextField::fitLineEdit() {
    m_lineEdit->setGeometry(QRect(QPoint(0, 0), size()));
}

// Finds the one changed stretch between the accepted text and the edited one and asks the
// delegate; a refused change puts the accepted text back.
void TextField::textEdited(const QString& text) {
    const QString& old = m_acceptedText;
    qsizetype prefix = 0;
    while (prefix < old.size() && prefix < text.size() && old.at(prefix) == text.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < old.size() - prefix && suffix < text.size() - prefix &&
           old.at(old.size() - 1 - suffix) == text.at(text.size() - 1 - suffix))
        ++suffix;
    const QString replacement = text.mid(prefix, text.size() - prefix - suffix);
    if (!beginEditingForTyping() ||
        (m_delegate && !m_delegate->textFieldShouldChangeCharactersInRange(
                           this, int(prefix), int(old.size() - prefix - suffix), replacement))) {
        m_lineEdit->setText(old);
        m_lineEdit->setCursorPosition(int(prefix));
        return;
    }
    m_acceptedText = text;
    refreshClearButton();
    sendActions(Event::EditingChanged);
}

bool TextField::beginEditingForTyping() {
    if (m_editing)
        return true;
    const int cursor = m_lineEdit->cursorPosition();
    if (!becomeFirstResponder())
        return false;
    m_lineEdit->setCursorPosition(cursor);
    return true;
}

void TextField::returnPressed() {
    if (m_delegate)
        m_delegate->textFieldShouldReturn(this);
}

void TextField::refreshClearButton() {
    const bool hasText = !m_lineEdit->text().isEmpty();
    bool visible = false;
    switch (m_clearButtonMode) {
    case ClearButtonMode::Never:
        break;
    case ClearButtonMode::WhileEditing:
        visible = m_editing && hasText;
        break;
    case ClearButtonMode::UnlessEditing:
        visible = !m_editing && hasText;
        break;
    case ClearButtonMode::Always:
        visible = hasText;
        break;
    }
    m_clearAction->setVisible(visible);
}

bool TextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_lineEdit)
        return Control::eventFilter(watched, event);
    // A click or Tab into the field asks to begin editing; a refused one takes the focus away again.
    if (event->type() == QEvent::FocusIn && !m_editing &&
        isUserMoveIntoTextField(*static_cast<QFocusEvent*>(event)) && !becomeFirstResponder()) {
        m_lineEdit->clearFocus();
        return true;
    }
    return Control::eventFilter(watched, event);
}

} // namespace ui
