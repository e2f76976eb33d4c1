#include "TextField.h"

#include <QAction>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include "Fonts.h"

namespace ui {
namespace {

constexpr qreal kFontSize = 17;
constexpr int kClearIconSize = 16;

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
    refreshClearButton();
}

QString TextField::text() const {
    return m_askingToChange ? m_acceptedText : m_lineEdit->text();
}

void TextField::setText(const QString& text) {
    m_lineEdit->setText(text);
    m_acceptedText = text;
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

bool TextField::becomeFirstResponder() {
    m_lineEdit->setFocus(Qt::OtherFocusReason);
    return m_editing;
}

void TextField::resignFirstResponder() {
    m_lineEdit->clearFocus();
}

void TextField::clearButtonTapped() {
    if (m_delegate && !m_delegate->textFieldShouldClear(this))
        return;
    setText(QString());
}

void TextField::layoutSubviews() {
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
    m_askingToChange = true;
    const bool allowed = !m_delegate || m_delegate->textFieldShouldChangeCharactersInRange(
                                            this, int(prefix), int(old.size() - prefix - suffix), replacement);
    m_askingToChange = false;
    if (!allowed) {
        m_lineEdit->setText(old);
        m_lineEdit->setCursorPosition(int(prefix));
        return;
    }
    m_acceptedText = text;
    refreshClearButton();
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
    if (event->type() == QEvent::FocusIn && !m_editing) {
        if (m_delegate && !m_delegate->textFieldShouldBeginEditing(this)) {
            m_lineEdit->clearFocus();
            return true;
        }
        m_editing = true;
        refreshClearButton();
        if (m_delegate)
            m_delegate->textFieldDidBeginEditing(this);
    } else if (event->type() == QEvent::FocusOut && m_editing) {
        m_editing = false;
        refreshClearButton();
        if (m_delegate)
            m_delegate->textFieldDidEndEditing(this);
    }
    return Control::eventFilter(watched, event);
}

} // namespace ui
