#pragma once

// Writes a financial figure short for a chart's value axis: billions "B", millions "M",
// thousands with an apostrophe, smaller figures as they are. Stateless; any thread.

#include <QString>
#include <QVariant>

class PlotFinancialFormatter {
public:
    // The text of a number; empty for a value that holds none.
    static QString stringForObjectValue(const QVariant& value);
    static QString stringFromNumber(double number);
    // The text of a value that is not negative.
    static QString absoluteStringFromValue(float value);
};
