/*
 * Reads boolean words and numbers out of text into a variant.
 */
#include "QVNumberFormatter.h"

QVariant QVNumberFormatter::numberFromStringBoolSafe(const QString& text) {
    const QString word = text.toLower();
    if (word == QStringLiteral("true") || word == QStringLiteral("yes"))
        return true;
    if (word == QStringLiteral("false") || word == QStringLiteral("no"))
        return false;
    bool ok = false;
    // Integers are tried before doubles, so "42" stays a qint64 while "1.5" becomes a double;
    // empty text gives an invalid value.
    const qint64 integer = text.toLongLong(&ok);
    if (ok)
        return integer;
    const double number = text.toDouble(&ok);
    return ok ? QVariant(number) : QVariant();
}
