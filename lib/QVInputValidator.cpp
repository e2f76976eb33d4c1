#include "QVInputValidator.h"

#include <QRegularExpression>

namespace {

bool matchesWholeText(const QString& pattern, const QString& text) {
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    return expression.match(text).hasMatch();
}

} // namespace

bool QVInputValidator::isValidEmailFormat(const QString& text) {
    return matchesWholeText(QStringLiteral("[a-zA-Z0-9._%-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,4}"), text);
}

bool QVInputValidator::isValidInt(const QString& text) {
    return matchesWholeText(QStringLiteral("[0-9]+"), text);
}
