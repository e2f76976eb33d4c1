/*
 * Serves the directory endpoints through route handlers that capture this, so the service must
 * outlive the router's use of them. FreeTextSearch holds a reference into the shared Directory;
 * this works because m_directory is declared, and so initialised, first. Replies pass through
 * MediaLinks built from m_baseUrl, which stays empty until DevServer::listen sets it. Uploaded
 * events pile up until clearUploadedEvents is called.
 */
#include "DirectoryService.h"

#include "devserver/MediaLinks.h"
#include "devserver/NearbyOrder.h"
#include "devserver/Router.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace devserver {

namespace {
// The most suggestions one address lookup returns.
constexpr int kAddressSuggestionLimit = 10;

// The wire names the category endpoint accepts, with the group titles it answers with; any other
// name gets a 404.
const QHash<QString, QString> kCategoryTitles{
    {QStringLiteral("RESTAURANT"), QStringLiteral("Restauranter")},
    {QStringLiteral("CAFE"), QStringLiteral("Kafeer")},
    {QStringLiteral("BAR"), QStringLiteral("Barer")},
    {QStringLiteral("CULTURE"), QStringLiteral("Kultur")},
    {QStringLiteral("HOTEL"), QStringLiteral("Hoteller")},
    {QStringLiteral("GASS_STATION"), QStringLiteral("Bensinstasjoner")}};

// Places, and any value the switch does not name, come out as "ADDRESS".
const char* wireTypeOf(Directory::Kind kind) {
    switch (kind) {
    case Directory::Kind::Person:
        return "PERSON";
    case Directory::Kind::Company:
        return "COMPANY";
    case Directory::Kind::Place:
        break;
    }
    return "ADDRESS";
}

} // namespace

DirectoryService::DirectoryService(const QString& dataDirectory)
    : m_directory(Directory::shared(dataDirectory))
    , m_freeTextSearch(*m_directory) {}

// The category and details handlers take captures[0] as the text the "*" matched; the
// client-events handler ignores it.
void DirectoryService::addRoutes(Router& router) {
    const QString api = QStringLiteral("/kvserver/api/v1");
    router.add("GET", api + QStringLiteral("/search/freetext"),
               [this](const RecordedRequest& request, const QStringList&) { return freeText(request); });
    router.add("GET", api + QStringLiteral("/search/category/*"),
               [this](const RecordedRequest& request, const QStringList& captures) {
                   return category(request, captures[0]);
               });
    router.add("GET", api + QStringLiteral("/search/details/*"),
               [this](const RecordedRequest&, const QStringList& captures) { return details(captures[0]); });
    router.add("GET", api + QStringLiteral("/search/addresslookup"),
               [this](const RecordedRequest& request, const QStringList&) { return addressLookup(request); });
    router.add("GET", api + QStringLiteral("/telemarketing/latest"),
               [this](const RecordedRequest&, const QStringList&) { return telemarketing(); });
    router.add("POST", api + QStringLiteral("/client-events/*"),
               [this](const RecordedRequest& request, const QStringList&) { return clientEvents(request); });
}

HttpReply DirectoryService::freeText(const RecordedRequest& request) const {
    return m_freeTextSearch.reply(request, media());
}

// The category check runs first, so an unknown category without a position answers 404, not 400.
// Hits come from every kind in the category, nearest first, each with its distance, in one group.
HttpReply DirectoryService::category(const RecordedRequest& request, const QString& wireName) const {
    if (!kCategoryTitles.contains(wireName))
        return HttpReply::notFound(QStringLiteral("category.unknown"),
                                   QStringLiteral("No such category: %1").arg(wireName));
    const std::optional<Position> origin = NearbyOrder::positionOf(request.query);
    if (!origin)
        return HttpReply::badRequest(QStringLiteral("Expected lat and lon"));

    QList<const Directory::Entry*> entries = m_directory->inCategory(wireName);
    NearbyOrder::sortByDistance(entries, *origin);
    QJsonArray hits;
    for (const Directory::Entry* entry : entries)
        hits.append(NearbyOrder::hitWithDistance(*entry, origin));
    const QJsonObject group{{QStringLiteral("name"), kCategoryTitles.value(wireName)},
                            {QStringLiteral("hits"), hits}};
    return HttpReply::success(media().absolute(
        {{QStringLiteral("_links"), QJsonArray()}, {QStringLiteral("categoryHits"), QJsonArray{group}}}));
}

// A place has no contact of its own, so its hit becomes the streetAddress of a contact built here.
// For persons and companies the hit itself is the contact.
HttpReply DirectoryService::details(const QString& resultId) const {
    const Directory::Entry* entry = m_directory->entryWithId(resultId);
    if (!entry)
        return HttpReply::notFound(QStringLiteral("results.none"),
                                   QStringLiteral("Fant ingen oppføring med id %1").arg(resultId));
    QJsonObject reply{{QStringLiteral("_links"), QJsonArray()},
                      {QStringLiteral("type"), QLatin1String(wireTypeOf(entry->kind))}};
    if (entry->kind == Directory::Kind::Place) {
        reply.insert(QStringLiteral("contact"), QJsonObject{{QStringLiteral("resultId"), entry->resultId},
                                                            {QStringLiteral("streetAddress"), entry->hit()}});
    } else {
        reply.insert(QStringLiteral("contact"), entry->hit());
    }
    // Only the parts a record holds are copied, so an entry without "financial" gets no such key.
    for (const QString& key :
         {QStringLiteral("juridical"), QStringLiteral("financial"), QStringLiteral("roles")}) {
        if (entry->record.contains(key))
            reply.insert(key, entry->record.value(key));
    }
    return HttpReply::success(media().absolute(reply));
}

// "q=" with an empty value passes this check and then matches nothing, so it answers an empty
// addresses array.
HttpReply DirectoryService::addressLookup(const RecordedRequest& request) const {
    if (!request.query.hasQueryItem(QStringLiteral("q")))
        return HttpReply::badRequest(QStringLiteral("Expected q"));
    const QString query = request.query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
    return HttpReply::success(
        {{QStringLiteral("addresses"), m_directory->addressSuggestions(query, kAddressSuggestionLimit)}});
}

// Returns whatever telemarketing.json held, as it is; an unreadable file answers an empty object.
HttpReply DirectoryService::telemarketing() const {
    return HttpReply::success(m_directory->telemarketing());
}

// A body that is not JSON, or has no "events" array, answers 400 and stores nothing. Array
// elements that are not objects are stored as empty objects.
HttpReply DirectoryService::clientEvents(const RecordedRequest& request) {
    const QJsonDocument body = QJsonDocument::fromJson(request.body);
    const QJsonValue events = body.object().value(QStringLiteral("events"));
    if (!events.isArray())
        return HttpReply::badRequest(QStringLiteral("Expected a JSON object with an \"events\" array"));
    for (const QJsonValue& event : events.toArray())
        m_uploadedEvents.append(event.toObject());
    return HttpReply::success({});
}

// Built for each reply, so a base URL set after construction takes effect.
MediaLinks DirectoryService::media() const {
    return MediaLinks(m_baseUrl);
}

} // namespace devserver
