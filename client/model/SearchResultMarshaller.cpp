/*
 * Maps each list of a search reply onto entry model lists through convertEach, so order is kept
 * and an absent list yields an empty one. Person and company groups share one template that builds
 * one EntryGroup per hit group. Stunts pass through as their two addresses, or as nothing when
 * absent.
 */
#include "SearchResultMarshaller.h"

#include "client/model/AddressEntryMarshaller.h"
#include "client/model/CompanyEntryMarshaller.h"
#include "client/model/ListConversion.h"
#include "client/model/PersonEntryMarshaller.h"

namespace {

template <typename ToEntry>
QList<EntryGroup> toGroups(const std::optional<QList<THitGroup>>& groups, ToEntry toEntry) {
    // The outer conversion runs once per hit group and the inner one once per hit. Both lambdas
    // capture toEntry by reference, which holds because both run before toGroups returns.
    return convertEach(groups, [&toEntry](const THitGroup& group) {
        return EntryGroup{group.name, convertEach(group.hits, [&toEntry](const THit& hit) {
                              // Converts the typed shared pointer to shared_ptr<Entry>, so a group
                              // holds persons or companies behind the base type while keeping
                              // shared ownership.
                              return std::shared_ptr<Entry>(toEntry(hit));
                          })};
    });
}

} // namespace

std::optional<Stunts> SearchResultMarshaller::fromStuntsTransport(const std::optional<TStunts>& stunts) {
    if (!stunts)
        return std::nullopt;
    return Stunts{stunts->touchUrl, stunts->tabletUrl};
}

QList<EntryGroup>
SearchResultMarshaller::marshalPersonGroupsFromArray(const std::optional<QList<THitGroup>>& groups) {
    return toGroups(groups, &PersonEntryMarshaller::toPersonEntry);
}

QList<std::shared_ptr<PersonEntry>>
SearchResultMarshaller::marshalPersonEntriesFromArray(const std::optional<QList<THit>>& hits) {
    return convertEach(hits, &PersonEntryMarshaller::toPersonEntry);
}

QList<EntryGroup>
SearchResultMarshaller::marshalCompanyGroupsFromArray(const std::optional<QList<THitGroup>>& groups) {
    return toGroups(groups, &CompanyEntryMarshaller::toCompanyEntry);
}

QList<std::shared_ptr<CompanyEntry>>
SearchResultMarshaller::marshalCompanyEntriesFromArray(const std::optional<QList<THit>>& hits) {
    return convertEach(hits, &CompanyEntryMarshaller::toCompanyEntry);
}

QList<std::shared_ptr<AddressEntry>>
SearchResultMarshaller::marshalAddressEntriesFromArray(const std::optional<QList<TAddressHit>>& hits) {
    return convertEach(hits, &AddressEntryMarshaller::toAddressEntry);
}
