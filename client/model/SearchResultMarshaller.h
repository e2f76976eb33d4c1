#pragma once

// Turns the lists of a search reply (groups of persons and companies, places, the campaign page) into the
// entry model, in the reply's order; an absent list gives an empty one.

#include <memory>
#include <optional>

#include <QList>

#include "client/model/AddressEntry.h"
#include "client/model/CompanyEntry.h"
#include "client/model/EntryGroup.h"
#include "client/model/PersonEntry.h"
#include "client/model/Stunts.h"
#include "client/wire/TAddressHit.h"
#include "client/wire/THit.h"
#include "client/wire/THitGroup.h"
#include "client/wire/TStunts.h"

class SearchResultMarshaller {
public:
    static std::optional<Stunts> fromStuntsTransport(const std::optional<TStunts>& stunts);
    // Groups of PersonEntry.
    static QList<EntryGroup> marshalPersonGroupsFromArray(const std::optional<QList<THitGroup>>& groups);
    static QList<std::shared_ptr<PersonEntry>>
    marshalPersonEntriesFromArray(const std::optional<QList<THit>>& hits);
    // Groups of CompanyEntry.
    static QList<EntryGroup> marshalCompanyGroupsFromArray(const std::optional<QList<THitGroup>>& groups);
    static QList<std::shared_ptr<CompanyEntry>>
    marshalCompanyEntriesFromArray(const std::optional<QList<THit>>& hits);
    static QList<std::shared_ptr<AddressEntry>>
    marshalAddressEntriesFromArray(const std::optional<QList<TAddressHit>>& hits);
};
