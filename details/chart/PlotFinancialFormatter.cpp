/*
 * Formats numbers for the value axis by sign and size. Negatives get a minus before the text of
 * their magnitude. absoluteStringFromValue picks a unit by the first threshold the value reaches.
 */
#include "PlotFinancialFormatter.h"

#include "platform/foundation/Format.h"

using foundation::Format;

QString PlotFinancialFormatter::stringForObjectValue(const QVariant& value) {
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber ? stringFromNumber(number) : QString();
}

QString PlotFinancialFormatter::stringFromNumber(double number) {
    // Narrowed to float, so the sign test and the thresholds compare in float precision.
    const float value = float(number);
    if (value < 0)
        return Format::fill(QStringLiteral("-%@"), {absoluteStringFromValue(-value)});
    return absoluteStringFromValue(value);
}

QString PlotFinancialFormatter::absoluteStringFromValue(float value) {
    const double figure = value;
    if (value >= 1000000000.0f)
        return Format::fill(QStringLiteral("%.1fB"), {figure / 1000000000.0});
    if (value >= 1000000.0f)
        return Format::fill(QStringLiteral("%.1fM"), {figure / 1000000.0});
    // Thousands have no decimals and end in an apostrophe: 25000 becomes 25'.
    if (value >= 1000.0f)
        return Format::fill(QStringLiteral("%.0f'"), {figure / 1000.0});
    // From 10 up, whole numbers with no unit; below 10, one decimal, so 2.5 stays 2.5.
    if (value >= 10.0f)
        return Format::fill(QStringLiteral("%.0f"), {figure});
    return Format::fill(QStringLiteral("%.1f"), {figure});
}
