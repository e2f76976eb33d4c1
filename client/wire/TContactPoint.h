#pragma once

// One typed contact value of a directory hit (phone, e-mail, profile and so on).

#include <QString>

#include "client/wire/TContactPointTypeHelper.h"
#include "client/wire/WireRecord.h"

class TContactPoint : public WireRecord<TContactPoint> {
public:
    TContactPointType type = TContactPointTypeNotRecognised;
    QString displayValue;
    QString label;
    QString value;
    bool mainInfo = false;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.template enumeration<TContactPointTypeHelper>("type", self.type);
        visit.text("displayValue", self.displayValue);
        visit.text("label", self.label);
        visit.text("value", self.value);
        visit.flag("mainInfo", self.mainInfo);
    }
};
