/*
 * Holds one named group of a company's financial series, which WireRecord reads and writes in the
 * order fields() lists.
 */
#pragma once

// One named group of financial series of a company.

#include <optional>

#include <QList>
#include <QString>

#include "client/wire/TFinancialSeries.h"
#include "client/wire/WireRecord.h"

class TFinancialData : public WireRecord<TFinancialData> {
public:
    QString name;
    // Stays empty when the reply gives no series list for the group.
    std::optional<QList<TFinancialSeries>> series;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("name", self.name);
        visit.records("series", self.series);
    }
};
