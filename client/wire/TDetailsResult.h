/*
 * Builds a details reply on TSearchResponse, so the base's fields are read and written before the
 * kind, the contact and the company sections listed in fields().
 */
#pragma once

// The reply of an entry's details: its kind, the entry itself, legal data, financial figures and roles.

#include <optional>

#include <QList>

#include "client/wire/TFinancialData.h"
#include "client/wire/THit.h"
#include "client/wire/TJuridical.h"
#include "client/wire/TResultTypeHelper.h"
#include "client/wire/TRole.h"
#include "client/wire/TSearchResponse.h"
#include "client/wire/WireRecord.h"

class TDetailsResult : public WireRecord<TDetailsResult, TSearchResponse> {
public:
    // Any type text outside the result-type table reads as TResultTypeNotRecognised (0).
    TResultType type = TResultTypeNotRecognised;
    std::optional<THit> contact;
    // Each section below stays empty when the reply leaves it out, so check it before use.
    std::optional<TJuridical> juridical;
    std::optional<QList<TFinancialData>> financial;
    std::optional<QList<TRole>> roles;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.template enumeration<TResultTypeHelper>("type", self.type);
        visit.record("contact", self.contact);
        visit.record("juridical", self.juridical);
        visit.records("financial", self.financial);
        visit.records("roles", self.roles);
    }
};
