/*
 * Holds one named series and its yearly figures, which WireRecord reads and writes in the order
 * fields() lists.
 */
#pragma once

// One named series of yearly figures.

#include <optional>

#include <QList>
#include <QString>

#include "client/wire/TFinancialYearlyFigure.h"
#include "client/wire/WireRecord.h"

class TFinancialSeries : public WireRecord<TFinancialSeries> {
public:
    QString name;
    // Keeps the reply's order, and nothing here sorts the figures by year.
    std::optional<QList<TFinancialYearlyFigure>> figures;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("name", self.name);
        visit.records("figures", self.figures);
    }
};
