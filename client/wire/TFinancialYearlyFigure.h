#pragma once

// One year's figure of a financial series; the year is read as a 32-bit number.

#include <optional>

#include "client/wire/WireRecord.h"

class TFinancialYearlyFigure : public WireRecord<TFinancialYearlyFigure> {
public:
    qint64 year = 0;
    std::optional<double> figure;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.smallInteger("year", self.year);
        visit.optionalNumber("figure", self.figure);
    }
};
