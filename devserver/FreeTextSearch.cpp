/*
 * Answers the free-text search. pageOf turns q, an optional position, an optional type and a page
 * number into a Page. reply then computes every type's full hit list and fills either all lists or
 * only the requested one with that page, adding a next link where more hits follow. The proximity
 * list holds the company matches, nearest first when a position is given. Totals decide
 * suggestedType, and stunts appear only when no type was asked for.
 */
#include "FreeTextSearch.h"

#include "devserver/NearbyOrder.h"

#include <QUrl>

#include <algorithm>

namespace devserver {

namespace {
const QString kPath = QStringLiteral("kvserver/api/v1/search/freetext");
const QString kNearbyGroupName = QStringLiteral("I nærheten");

} // namespace

// suggestedType indexes this list by int(HitType), so each entry must stay at the index of its
// HitType's value.
const QList<FreeTextSearch::ListType> FreeTextSearch::kListTypes{
    {HitType::Person, "person", "PERSON", "personHits"},
    {HitType::Company, "company", "COMPANY", "companyHits"},
    {HitType::Address, "address", "ADDRESS", "addressHits"},
    {HitType::Proximity, "proximity", "PROXIMITY", "proximityHits"}};

FreeTextSearch::FreeTextSearch(const Directory& directory)
    : m_directory(directory) {}

// All four lists are computed even when one type is asked for, because their totals feed
// suggestedType. Example, were kPageSize 10: 25 company hits on page 2 list hits 11 to 20 and add
// a company-next link; on page 3 they list 21 to 25 and add none.
HttpReply FreeTextSearch::reply(const RecordedRequest& request, const MediaLinks& media) const {
    const std::optional<Page> page = pageOf(request);
    if (!page)
        return HttpReply::badRequest(QStringLiteral("Expected q, optionally lat and lon, type and page"));
    QJsonObject reply;
    QJsonArray links;
    QMap<HitType, qsizetype> totals;
    for (const ListType& list : kListTypes) {
        const QList<const Directory::Entry*> all = hits(list.type, *page);
        totals[list.type] = all.size();
        const bool listed = !page->only || page->only->type == list.type;
        reply.insert(QLatin1String(list.replyKey), listed ? listOnPage(list, all, *page) : QJsonArray());
        if (listed && all.size() > page->number * kPageSize)
            links.append(nextLink(list, *page));
    }
    reply.insert(QStringLiteral("_links"), links);
    reply.insert(QStringLiteral("suggestedType"),
                 page->only ? QString::fromLatin1(page->only->wireType) : suggestedType(totals));
    if (const std::optional<QJsonObject> stunts = m_directory.campaignFor(page->query); stunts && !page->only)
        reply.insert(QStringLiteral("stunts"), *stunts);
    return HttpReply::success(media.absolute(reply));
}

// A position needs both lat and lon to parse; either one alone, or an unparsable one, answers 400.
// The raw values are kept to repeat in next links. type must equal a list name exactly, and
// "page=0" or "page=x" answers 400.
std::optional<FreeTextSearch::Page> FreeTextSearch::pageOf(const RecordedRequest& request) {
    const QUrlQuery& query = request.query;
    Page page;
    page.query = query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
    if (page.query.trimmed().isEmpty())
        return std::nullopt;

    if (query.hasQueryItem(QStringLiteral("lat")) || query.hasQueryItem(QStringLiteral("lon"))) {
        page.position = NearbyOrder::positionOf(query);
        if (!page.position)
            return std::nullopt;
        page.positionParameters = QStringLiteral("&lat=%1&lon=%2")
                                      .arg(query.queryItemValue(QStringLiteral("lat")),
                                           query.queryItemValue(QStringLiteral("lon")));
    }

    if (query.hasQueryItem(QStringLiteral("type"))) {
        const QString type = query.queryItemValue(QStringLiteral("type"));
        const auto found = std::find_if(kListTypes.begin(), kListTypes.end(), [&type](const ListType& list) {
            return type == QLatin1String(list.name);
        });
        if (found == kListTypes.end())
            return std::nullopt;
        page.only = *found;
    }
    if (query.hasQueryItem(QStringLiteral("page"))) {
        bool ok = false;
        page.number = query.queryItemValue(QStringLiteral("page")).toInt(&ok);
        if (!ok || page.number < 1)
            return std::nullopt;
    }
    return page;
}

// Proximity reuses the company matches; without a position they keep loading order.
QList<const Directory::Entry*> FreeTextSearch::hits(HitType type, const Page& page) const {
    switch (type) {
    case HitType::Person:
        return m_directory.matching(Directory::Kind::Person, page.query);
    case HitType::Company:
        return m_directory.matching(Directory::Kind::Company, page.query);
    case HitType::Address:
        return m_directory.matching(Directory::Kind::Place, page.query);
    case HitType::Proximity:
        break;
    }
    QList<const Directory::Entry*> nearby = m_directory.matching(Directory::Kind::Company, page.query);
    if (page.position)
        NearbyOrder::sortByDistance(nearby, *page.position);
    return nearby;
}

// A page past the end gives an empty slice, and so an empty list.
QJsonArray FreeTextSearch::listOnPage(const ListType& list, const QList<const Directory::Entry*>& hits,
                                      const Page& page) const {
    const QList<const Directory::Entry*> onPage = hits.mid((page.number - 1) * kPageSize, kPageSize);
    switch (list.type) {
    case HitType::Person:
    case HitType::Company:
        return groupedHits(onPage);
    case HitType::Proximity:
        return nearbyGroup(onPage, page);
    case HitType::Address:
        break;
    }
    QJsonArray places;
    for (const Directory::Entry* entry : onPage)
        places.append(entry->hit());
    return places;
}

// Groups are runs of consecutive entries: groups A, A, B, A give three groups of 2, 1 and 1 hits,
// with A listed twice.
QJsonArray FreeTextSearch::groupedHits(const QList<const Directory::Entry*>& hits) {
    QJsonArray groups;
    QString groupName;
    QJsonArray groupHits;
    for (const Directory::Entry* entry : hits) {
        if (!groupHits.isEmpty() && entry->group != groupName) {
            groups.append(
                QJsonObject{{QStringLiteral("name"), groupName}, {QStringLiteral("hits"), groupHits}});
            groupHits = {};
        }
        groupName = entry->group;
        groupHits.append(entry->hit());
    }
    if (!groupHits.isEmpty())
        groups.append(QJsonObject{{QStringLiteral("name"), groupName}, {QStringLiteral("hits"), groupHits}});
    return groups;
}

// No hits gives an empty array rather than a group with no hits.
QJsonArray FreeTextSearch::nearbyGroup(const QList<const Directory::Entry*>& hits, const Page& page) {
    if (hits.isEmpty())
        return {};
    QJsonArray groupHits;
    for (const Directory::Entry* entry : hits)
        groupHits.append(NearbyOrder::hitWithDistance(*entry, page.position));
    return {QJsonObject{{QStringLiteral("name"), kNearbyGroupName}, {QStringLiteral("hits"), groupHits}}};
}

// The href is relative, with no leading slash. Example: q "pizza oslo" on page 1 gives
// "kvserver/api/v1/search/freetext?q=pizza%20oslo&type=company&page=2", with any position
// parameters placed after q as they were received.
QJsonObject FreeTextSearch::nextLink(const ListType& list, const Page& page) {
    const QString href =
        QStringLiteral("%1?q=%2%3&type=%4&page=%5")
            .arg(kPath, QString::fromLatin1(QUrl::toPercentEncoding(page.query)), page.positionParameters,
                 QLatin1String(list.name), QString::number(page.number + 1));
    return {{QStringLiteral("rel"), QStringLiteral("%1-next").arg(QLatin1String(list.name))},
            {QStringLiteral("href"), href},
            {QStringLiteral("queryParameters"), QJsonArray()}};
}

// max_element keeps the first of equal totals, so ties go to PERSON, then COMPANY, then ADDRESS:
// totals 3, 3 and 1 give PERSON. Only when all three are zero does the proximity total choose
// PROXIMITY or NONE.
QString FreeTextSearch::suggestedType(const QMap<HitType, qsizetype>& totals) {
    const HitType listed[] = {HitType::Person, HitType::Company, HitType::Address};
    const HitType* most =
        std::max_element(std::begin(listed), std::end(listed), [&totals](HitType left, HitType right) {
            return totals.value(left) < totals.value(right);
        });
    if (totals.value(*most) > 0)
        return QLatin1String(kListTypes[int(*most)].wireType);
    return totals.value(HitType::Proximity) > 0 ? QStringLiteral("PROXIMITY") : QStringLiteral("NONE");
}

} // namespace devserver
