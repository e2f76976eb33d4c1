#pragma once

// Number parsing that also understands boolean words.

#include <QString>
#include <QVariant>

class QVNumberFormatter {
public:
    // true for "true" or "yes", false for "false" or "no" (any case); else the number the text
    // holds in the C locale; an invalid value when it holds none.
    static QVariant numberFromStringBoolSafe(const QString& text);
};
