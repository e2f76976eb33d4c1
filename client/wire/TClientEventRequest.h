#pragma once

// The body of a usage-event upload: the events in queue order.

#include <optional>

#include <QList>

#include "client/wire/TClientEvent.h"
#include "client/wire/WireRecord.h"

class TClientEventRequest : public WireRecord<TClientEventRequest> {
public:
    std::optional<QList<TClientEvent>> events;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.records("events", self.events);
    }
};
