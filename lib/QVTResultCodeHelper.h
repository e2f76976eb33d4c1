#pragma once

// The service's result codes and their wire texts.

#include <QString>

enum QVTResultCode : int {
    QVTResultCodeNotRecognised = 0,
    QVTResultCodeSuccess = 1,
    QVTResultCodeTemporaryError = 2,
    QVTResultCodePermanentError = 3,
};

class QVTResultCodeHelper {
public:
    // The code whose text equals the string exactly; 0 otherwise. found tells which.
    static QVTResultCode valueForString(const QString& text, bool* found = nullptr);
    // The text of a known code; a null text otherwise.
    static QString stringForValue(int value, bool* found = nullptr);
};
