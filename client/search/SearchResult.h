#pragma once

// One page of a free-text search: persons and companies in groups, places, nearby companies
// nearest first, the campaign page and the links to the next pages. Shared by the paging context
// and the page loaders; GUI thread.

#include <memory>
#include <optional>

#include <QList>
#include <QString>

#include "client/model/AddressEntry.h"
#include "client/model/Entry.h"
#include "client/model/EntryGroup.h"
#include "client/model/ResultTypeHelper.h"
#include "client/model/Stunts.h"
#include "client/search/SearchResponse.h"

struct SearchResult : SearchResponse {
    // The list the service suggests to show first.
    ResultType suggestedType = ResultTypeUnknown;
    // Groups of PersonEntry.
    QList<EntryGroup> personGroups;
    // Groups of CompanyEntry.
    QList<EntryGroup> companyGroups;
    QList<std::shared_ptr<AddressEntry>> addressEntries;
    // Companies nearest first; none when the device position is unknown.
    std::optional<QList<std::shared_ptr<Entry>>> nearbyEntries;
    std::optional<Stunts> stuntResults;
    // The relative URL the page was requested with, and its key in the paging context.
    QString pageKey;
    // The key of the page this one was asked from; null for a first page.
    QString previousPageKey;

    // True when none of the four lists holds anything (groups are counted, not their entries).
    bool isEmpty() const;
    bool isNotEmpty() const { return !isEmpty(); }

    // The href of the first link whose role is the type's next-page role; null when there is none.
    QString nextPageForType(int type) const;
    // The next-page link role of a ResultType; "unsupported" for types without pages.
    static QString nextTagForType(int type);

    // Whether there is a campaign page for this kind of device, and its address.
    bool hasStuntResultsForDevice() const { return !stuntUrlForDevice().isEmpty(); }
    QString stuntUrlForDevice() const;
};
