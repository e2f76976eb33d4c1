#pragma once

// Format checks on typed text: e-mail addresses and whole numbers, each matched against the whole text.

#include <QString>

class QVInputValidator {
public:
    static bool isValidEmailFormat(const QString& text);
    static bool notValidEmailFormat(const QString& text) { return !isValidEmailFormat(text); }
    // Digits only, at least one; no sign, no blanks.
    static bool isValidInt(const QString& text);
    static bool notValidInt(const QString& text) { return !isValidInt(text); }
};
