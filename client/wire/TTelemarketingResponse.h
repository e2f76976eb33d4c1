#pragma once

// The reply of the list of phone numbers that telemarketers use now.

#include <optional>

#include <QStringList>

#include "client/Marshaling.h"
#include "client/wire/WireRecord.h"

class TTelemarketingResponse : public WireRecord<TTelemarketingResponse, TBaseResponse> {
public:
    std::optional<QStringList> numbers;
    qint64 timestamp = 0;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.texts("numbers", self.numbers);
        visit.integer("timestamp", self.timestamp);
    }
};
