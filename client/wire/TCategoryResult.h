/*
 * Extends the search-reply base with the hit groups a category search returns, which are read
 * after the base's fields.
 */
#pragma once

// The reply of a nearby category search.

#include <optional>

#include <QList>

#include "client/wire/THitGroup.h"
#include "client/wire/TSearchResponse.h"
#include "client/wire/WireRecord.h"

class TCategoryResult : public WireRecord<TCategoryResult, TSearchResponse> {
public:
    // Holds one entry per group the service sends, each with its own name and hits.
    std::optional<QList<THitGroup>> categoryHits;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.records("categoryHits", self.categoryHits);
    }
};
