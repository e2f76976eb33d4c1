#pragma once

// One usage event of an upload: sequence number, time in milliseconds since 1970 (UTC), type and data.

#include <QString>

#include "client/wire/WireRecord.h"

class TClientEvent : public WireRecord<TClientEvent> {
public:
    qint64 entityId = 0;
    qint64 time = 0;
    QString type;
    QString data;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.integer("id", self.entityId);
        visit.integer("time", self.time);
        visit.text("type", self.type);
        visit.text("data", self.data);
    }
};
