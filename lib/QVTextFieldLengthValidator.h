#pragma once

// A minimum-length check on the text of a field, optionally ignoring leading and trailing blanks.

#include <functional>

#include <QString>

class QVTextFieldLengthValidator {
public:
    // Gives the text to check; an empty function gives none.
    using TextSource = std::function<QString()>;

    QVTextFieldLengthValidator(TextSource textSource, qint64 minimumLength, bool trimBeforeCheck);

    // The source's text, without leading and trailing spaces and tabs when trimming.
    QString text() const;
    // The text has at least the minimum length in UTF-16 units; no text counts as length 0.
    bool isValid() const;

private:
    TextSource m_textSource;
    qint64 m_minLength = 0;
    bool m_trim = false;
};
