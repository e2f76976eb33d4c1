#pragma once

// The base of the search replies: the result code, the error texts and the reply's links.

#include <optional>

#include <QList>

#include "client/Marshaling.h"
#include "client/wire/TLink.h"
#include "client/wire/WireRecord.h"

class TSearchResponse : public WireRecord<TSearchResponse, TBaseResponse> {
public:
    std::optional<QList<TLink>> _links;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.records("_links", self._links);
    }
};
