/*
 * Formats time stamps as rounded whole seconds since 1970 and parses them back as doubles.
 */
#include "QVTimestampConverter.h"

#include "QVString.h"
#include "platform/foundation/Format.h"

QString QVTimestampConverter::stringFromTimeInterval(double seconds) {
    return foundation::Format::fill(QStringLiteral("%.0f"), {seconds});
}

QString QVTimestampConverter::stringFromDate(const QDateTime& date) {
    if (!date.isValid())
        return QStringLiteral("");
    // Milliseconds become fractional seconds first, so 1700 ms gives 1.7 and then "2".
    return stringFromTimeInterval(double(date.toMSecsSinceEpoch()) / 1000);
}

double QVTimestampConverter::fromString(const QString& text) {
    // The empty text returns 0 at once, without being parsed.
    return text.isEmpty() ? 0 : QVString::doubleValue(text);
}
