/*
 * Maps result codes to their wire texts and back through one table, in which index i stands for
 * code i + 1.
 */
#include "QVTResultCodeHelper.h"

#include <array>

namespace {

// The order must follow the enum: SUCCESS is code 1, TEMPORARY_ERROR is 2 and PERMANENT_ERROR is
// 3.
const std::array<QString, 3> kTexts{QStringLiteral("SUCCESS"), QStringLiteral("TEMPORARY_ERROR"),
                                    QStringLiteral("PERMANENT_ERROR")};

void report(bool* found, bool value) {
    if (found)
        *found = value;
}

} // namespace

QVTResultCode QVTResultCodeHelper::valueForString(const QString& text, bool* found) {
    for (size_t i = 0; i < kTexts.size(); ++i) {
        // The comparison is exact and case-sensitive, so "success" matches nothing and gives 0
        // with found false.
        if (!text.isNull() && text == kTexts[i]) {
            report(found, true);
            return QVTResultCode(i + 1);
        }
    }
    report(found, false);
    return QVTResultCodeNotRecognised;
}

QString QVTResultCodeHelper::stringForValue(int value, bool* found) {
    const bool known = value >= 1 && value <= int(kTexts.size());
    report(found, known);
    // Codes 0 and 4 both fall outside 1..3 and give a null text.
    return known ? kTexts[size_t(value - 1)] : QString();
}
