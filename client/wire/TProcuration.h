#pragma once

// Who may act for a company by procuration; its signature rule has the same fields.

#include <QString>

#include "client/wire/WireRecord.h"

class TProcuration : public WireRecord<TProcuration> {
public:
    QString entityDescription;
    QString explanation;
    QString date;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("description", self.entityDescription);
        visit.text("explanation", self.explanation);
        visit.text("date", self.date);
    }
};

// Who may sign for a company: the same three fields as the procuration.
using TSignature = TProcuration;
