/*
 * Appends XML text to one buffer, and m_level counts open elements for indentation. start() and
 * end() should pair up with the same tag names, because end() writes whatever name it is given.
 */
#include "QVXmlWriter.h"

#include "QVString.h"

void QVXmlWriter::appendElement(const QString& tagName, const QString& value) {
    if (value.isEmpty())
        return;
    indent();
    startTag(tagName);
    m_buffer += encode(value);
    endTag(tagName);
}

void QVXmlWriter::start(const QString& tagName) {
    indent();
    startTag(tagName);
    newLine();
    ++m_level;
}

void QVXmlWriter::end(const QString& tagName) {
    // Decrementing before indenting puts the closing tag at its opening tag's depth: start("a"),
    // appendElement("b", "x"), end("a") gives "<a>\n <b>x</b>\n</a>\n".
    --m_level;
    indent();
    endTag(tagName);
}

QString QVXmlWriter::encode(const QString& text) {
    return QVString::encodeHtmlEntitites(text);
}

void QVXmlWriter::startTag(const QString& tagName) {
    m_buffer += QLatin1Char('<') + tagName + QLatin1Char('>');
}

void QVXmlWriter::endTag(const QString& tagName) {
    m_buffer += QLatin1String("</") + tagName + QLatin1Char('>');
    newLine();
}

void QVXmlWriter::indent() {
    // qMax keeps the count from going below 0 if end() calls outnumber start() calls.
    m_buffer += QString(qMax<qint64>(m_level, 0), QLatin1Char(' '));
}

void QVXmlWriter::newLine() {
    m_buffer += QLatin1Char('\n');
}
