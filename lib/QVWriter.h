#pragma once

// Writes nested elements into a text document, one element per call, and gives the text written.

#include <QString>

class QVWriter {
public:
    virtual ~QVWriter() = default;

    // An element holding only text; nothing at all for a null or empty text.
    virtual void appendElement(const QString& tagName, const QString& value) = 0;
    // Opens an element that later elements nest in, until end() closes it.
    virtual void start(const QString& tagName) = 0;
    virtual void end(const QString& tagName) = 0;
    virtual QString content() const = 0;
};
