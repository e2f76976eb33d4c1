/*
 * Builds a free-text search reply on TSearchResponse, whose fields are read and written first,
 * followed by the suggested kind, the hit groups by kind, the address hits and the campaign page.
 */
#pragma once

// The reply of a free-text search and of each of its next pages.

#include <optional>

#include <QList>

#include "client/wire/TAddressHit.h"
#include "client/wire/THitGroup.h"
#include "client/wire/TResultTypeHelper.h"
#include "client/wire/TSearchResponse.h"
#include "client/wire/TStunts.h"
#include "client/wire/WireRecord.h"

class TSearchResultList : public WireRecord<TSearchResultList, TSearchResponse> {
public:
    // Any text outside the result-type table reads as TResultTypeNotRecognised (0).
    TResultType suggestedType = TResultTypeNotRecognised;
    std::optional<QList<THitGroup>> personHits;
    std::optional<QList<THitGroup>> companyHits;
    std::optional<QList<THitGroup>> proximityHits;
    // Holds single places rather than named groups.
    std::optional<QList<TAddressHit>> addressHits;
    // Stays empty when the reply carries no campaign.
    std::optional<TStunts> stunts;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.template enumeration<TResultTypeHelper>("suggestedType", self.suggestedType);
        visit.records("personHits", self.personHits);
        visit.records("companyHits", self.companyHits);
        visit.records("proximityHits", self.proximityHits);
        visit.records("addressHits", self.addressHits);
        visit.record("stunts", self.stunts);
    }
};
