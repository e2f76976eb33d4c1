#pragma once

// Time stamps as whole seconds since 1970 in text form, and back.

#include <QDateTime>
#include <QString>

class QVTimestampConverter {
public:
    // The seconds rounded to a whole number, without a fraction: 1.6 gives "2".
    static QString stringFromTimeInterval(double seconds);
    // The date's seconds since 1970 the same way; an invalid date gives the empty text.
    static QString stringFromDate(const QDateTime& date);
    // The number that the text starts with; 0 for an empty text or one that starts with no number.
    static double fromString(const QString& text);
};
