#pragma once

// One named fact of a company's legal data.

#include <QString>

#include "client/wire/WireRecord.h"

class TJuridicalProperty : public WireRecord<TJuridicalProperty> {
public:
    QString name;
    QString value;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("name", self.name);
        visit.text("value", self.value);
    }
};
