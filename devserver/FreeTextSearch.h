#pragma once

// Answers the free-text search. The first page ("?q=..", with "&lat=..&lon=.." when the client
// knows its position) holds the first page of persons, companies, places and nearby companies;
// a link per type whose rel is "person-next", "company-next", "address-next" or "proximity-next"
// leads to that type's next page ("&type=<type>&page=<n>"), which holds that type alone. Nearby
// companies are sorted by distance from the position when one is given. A campaign query gets
// its "stunts" on the first page.

#include "devserver/Directory.h"
#include "devserver/HttpReply.h"
#include "devserver/MediaLinks.h"
#include "devserver/RecordedRequest.h"

#include <QJsonArray>

#include <optional>

namespace devserver {

class FreeTextSearch {
public:
    static constexpr int kPageSize = 10;

    explicit FreeTextSearch(const Directory& directory);

    HttpReply reply(const RecordedRequest& request, const MediaLinks& media) const;

private:
    enum class HitType { Person, Company, Address, Proximity };
    struct ListType {
        HitType type;
        const char* name;     // in the page links' "type" parameter and their rel ("<name>-next")
        const char* wireType; // the result type's wire name
        const char* replyKey;
    };
    struct Page {
        QString query;
        std::optional<Position> position;
        QString positionParameters; // "&lat=..&lon=.." as received, or empty
        std::optional<ListType> only;
        int number = 1;
    };

    static const QList<ListType> kListTypes;

    static std::optional<Page> pageOf(const RecordedRequest& request);
    QList<const Directory::Entry*> hits(HitType type, const Page& page) const;
    QJsonArray listOnPage(const ListType& list, const QList<const Directory::Entry*>& hits,
                          const Page& page) const;
    static QJsonArray groupedHits(const QList<const Directory::Entry*>& hits);
    static QJsonArray nearbyGroup(const QList<const Directory::Entry*>& hits, const Page& page);
    static QJsonObject nextLink(const ListType& list, const Page& page);
    static QString suggestedType(const QMap<HitType, qsizetype>& totals);

    const Directory& m_directory;
};

} // namespace devserver
