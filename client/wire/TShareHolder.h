/*
 * Holds one shareholder of a company, which WireRecord reads and writes in the order fields()
 * lists.
 */
#pragma once

// One shareholder of a company.

#include <optional>

#include <QString>

#include "client/wire/WireRecord.h"

class TShareHolder : public WireRecord<TShareHolder> {
public:
    QString name;
    // The birth year stays a text, and share stays empty when the reply gives no number.
    QString birthYear;
    std::optional<double> share;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("name", self.name);
        visit.text("birthYear", self.birthYear);
        visit.optionalNumber("share", self.share);
    }
};
