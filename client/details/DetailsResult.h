#pragma once

// The details of one entry: its kind, the entry itself, and the reply's legal and financial
// records and roles. Shared by the details screens and the details cache; GUI thread.

#include <memory>
#include <optional>

#include <QList>

#include "client/model/Entry.h"
#include "client/model/ResultTypeHelper.h"
#include "client/model/Role.h"
#include "client/wire/TFinancialData.h"
#include "client/wire/TJuridical.h"

struct DetailsResult {
    ResultType type = ResultTypeUnknown;
    // A PersonEntry or a CompanyEntry; none for other kinds.
    std::shared_ptr<Entry> entry;
    std::optional<TJuridical> juridical;
    std::optional<QList<TFinancialData>> financial;
    std::optional<QList<Role>> roles;
};
