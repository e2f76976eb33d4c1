#pragma once

// Writes simple XML, one element per line, indented one space per nesting level. Element texts are
// escaped, so a text can never add or close an element. Tag names are the caller's own and are
// written as given. Any thread; one writer per thread.

#include <QString>

#include "QVWriter.h"

class QVXmlWriter : public QVWriter {
public:
    static QVXmlWriter writer() { return {}; }

    void appendElement(const QString& tagName, const QString& value) override;
    void start(const QString& tagName) override;
    void end(const QString& tagName) override;
    QString content() const override { return m_buffer; }

    // The text with "&", the quotes, "<" and ">" written as entities.
    static QString encode(const QString& text);

private:
    void startTag(const QString& tagName);
    void endTag(const QString& tagName);
    void indent();
    void newLine();

    QString m_buffer;
    qint64 m_level = 0;
};
