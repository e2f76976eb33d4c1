#pragma once

// Turns a details reply into a DetailsResult. Never fails: a missing or unknown kind reads as
// ResultTypeUnknown and gives no entry.

#include <memory>
#include <optional>

#include "client/details/DetailsResult.h"
#include "client/wire/TDetailsResult.h"
#include "client/wire/THit.h"
#include "client/wire/TResultTypeHelper.h"

class DetailsResultMarshaller {
public:
    static std::shared_ptr<DetailsResult> toDetailsResult(const TDetailsResult& reply);
    // A person for the wire type "PERSON", a company for "COMPANY", none otherwise.
    static std::shared_ptr<Entry> entryFromHit(const std::optional<THit>& hit, TResultType type);
};
