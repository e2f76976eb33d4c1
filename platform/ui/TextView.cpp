#include "TextView.h"

#include <QFontMetricsF>
#include <QSignalBlocker>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace ui {

TextView::TextView(const QRectF& frame)
    : TextInput(frame)
    , m_textEdit(new QTextEdit(this)) {
    m_textEdit->setAcceptRichText(false);
    m_textEdit->setFrameShape(QFrame::NoFrame);
    m_textEdit->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; }"));
    m_textEdit->document()->setDocumentMargin(0);
    m_textEdit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setTabChangesFocus(true);
    connect(m_textEdit, &QTextEdit::textChanged, this, &TextView::textEdited);
    host(m_textEdit);
    spaceLinesAsLabelsDo();
}

// The document holds paragraph and line separators where the text has line breaks; toPlainText()
// would also turn no-break spaces into spaces.
QString TextView::text() const {
    QString text = m_textEdit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void TextView::setText(const QString& text) {
    const QSignalBlocker codeNotUser(m_textEdit);
    m_textEdit->setPlainText(text);
    spaceLinesAsLabelsDo();
    if (!isEditing())
        showTextFromStart();
}

void TextView::setPlaceholder(const QString& placeholder) {
    m_textEdit->setPlaceholderText(placeholder);
}

void TextView::setFont(const QFont& font) {
    TextInput::setFont(font);
    spaceLinesAsLabelsDo();
}

QRectF TextView::cursorRect() const {
    const QWidget* viewport = m_textEdit->viewport();
    return QRectF(m_textEdit->cursorRect()).translated(viewport->mapTo(this, QPoint(0, 0)));
}

void TextView::moveCursorToEnd() {
    m_textEdit->moveCursor(QTextCursor::End);
}

void TextView::showTextFromStart() {
    m_textEdit->moveCursor(QTextCursor::Start);
}

void TextView::textEdited() {
    beginEditingForTyping();
    sendActions(Event::EditingChanged);
}

// A text edit puts its lines whole pixels apart unless told otherwise; the lines that Return adds
// take the spacing of the line they break.
void TextView::spaceLinesAsLabelsDo() {
    const QSignalBlocker formatNotText(m_textEdit);
    QTextBlockFormat spacing;
    spacing.setLineHeight(QFontMetricsF(m_textEdit->font()).height(), QTextBlockFormat::FixedHeight);
    QTextCursor whole(m_textEdit->document());
    whole.select(QTextCursor::Document);
    // Not a step the user could undo.
    m_textEdit->document()->setUndoRedoEnabled(false);
    whole.mergeBlockFormat(spacing);
    m_textEdit->document()->setUndoRedoEnabled(true);
}

} // namespace ui
