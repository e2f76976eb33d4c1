/*
 * Checks typed text against patterns anchored at both ends, so a match inside a longer text does
 * not count.
 */
#include "QVInputValidator.h"

#include <QRegularExpression>

namespace {

QRegularExpression matchingWholeText(const QString& pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

} // namespace

bool QVInputValidator::isValidEmailFormat(const QString& text) {
    // Compiled once; after the @ part the address needs a dot and a final label of two to four
    // letters, so "a@host" fails.
    static const QRegularExpression kEmail =
        matchingWholeText(QStringLiteral("[a-zA-Z0-9._%-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,4}"));
    return kEmail.match(text).hasMatch();
}

bool QVInputValidator::isValidInt(const QString& text) {
    static const QRegularExpression kWholeNumber = matchingWholeText(QStringLiteral("[0-9]+"));
    return kWholeNumber.match(text).hasMatch();
}
