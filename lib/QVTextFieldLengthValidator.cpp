/*
 * Checks the length of text fetched anew from the source on every call, so the result follows the
 * field's current contents.
 */
#include "QVTextFieldLengthValidator.h"

#include <utility>

#include "QVString.h"

QVTextFieldLengthValidator::QVTextFieldLengthValidator(TextSource textSource, qint64 minimumLength,
                                                       bool trimBeforeCheck)
    : m_textSource(std::move(textSource))
    , m_minLength(minimumLength)
    , m_trim(trimBeforeCheck) {}

QString QVTextFieldLengthValidator::text() const {
    const QString text = m_textSource ? m_textSource() : QString();
    return m_trim ? QVString::trimWhitespaces(text) : text;
}

bool QVTextFieldLengthValidator::isValid() const {
    // With minimum 3 and trimming on, "  ab " becomes "ab" of size 2 and fails.
    return text().size() >= m_minLength;
}
