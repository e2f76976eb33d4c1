/*
 * Holds a company's legal data in four optional parts, which WireRecord reads and writes in the
 * order fields() gives.
 */
#pragma once

// A company's legal data in a details reply.

#include <optional>

#include <QList>

#include "client/wire/TJuridicalProperty.h"
#include "client/wire/TProcuration.h"
#include "client/wire/TShareHolder.h"
#include "client/wire/WireRecord.h"

class TJuridical : public WireRecord<TJuridical> {
public:
    // Each part stays empty when the reply omits it.
    std::optional<QList<TJuridicalProperty>> properties;
    std::optional<QList<TShareHolder>> shareHolders;
    // Procuration and signature share one record type, since TSignature is an alias of
    // TProcuration, so both read description, explanation and date.
    std::optional<TProcuration> procuration;
    std::optional<TSignature> signature;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.records("properties", self.properties);
        visit.records("shareHolders", self.shareHolders);
        visit.record("procuration", self.procuration);
        visit.record("signature", self.signature);
    }
};
