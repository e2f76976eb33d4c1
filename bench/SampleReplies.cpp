/*
 * Builds JSON free-text search replies from the sample persons and companies files, and reads a
 * response into a search result the way the response handler and search facade do. Each sample
 * file is read only once, on first use, into a function-local static. The hit count is split so
 * that persons get half, rounded down, and companies get the rest.
 */
#include "SampleReplies.h"

#include <algorithm>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "client/request/ResponseClass.h"
#include "client/request/ResponseHandler.h"
#include "client/search/SearchFacade.h"
#include "client/wire/TSearchResultList.h"

namespace {

// If the file is missing or its content is not an object, this yields an empty array.
QJsonArray sampleEntries(const char* file) {
    QFile data(QStringLiteral(SAMPLE_DATA_DIR "/") + QString::fromLatin1(file));
    data.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(data.readAll()).object().value(QStringLiteral("entries")).toArray();
}

// Groups of ten hits taken from the sample directory, cycling when it runs out.
QJsonArray hitGroups(const QJsonArray& entries, int hits) {
    QJsonArray groups;
    // For 25 hits, groups start at 0, 10 and 20, and the last group holds 5 hits.
    for (int first = 0; first < hits; first += 10) {
        QJsonArray groupHits;
        for (int i = first; i < std::min(first + 10, hits); ++i)
            groupHits.append(entries.at(i % entries.size()).toObject().value(QStringLiteral("hit")));
        groups.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("Oslo")},
                                  {QStringLiteral("hits"), groupHits}});
    }
    return groups;
}

} // namespace

QByteArray SampleReplies::freeTextReplyWithHits(int hits) {
    static const QJsonArray persons = sampleEntries("persons.json");
    static const QJsonArray companies = sampleEntries("companies.json");
    // For 501 hits, this gives 250 person hits and 251 company hits.
    const QJsonObject reply{
        {QStringLiteral("resultCode"), QStringLiteral("SUCCESS")},
        {QStringLiteral("suggestedType"), QStringLiteral("COMPANY")},
        {QStringLiteral("personHits"), hitGroups(persons, hits / 2)},
        {QStringLiteral("companyHits"), hitGroups(companies, hits - hits / 2)},
    };
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

std::shared_ptr<SearchResult> SampleReplies::searchResultFrom(const QVHttpResponse& response) {
    // The response class is built on the first call and reused after that.
    static const ResponseClass responseClass = ResponseClass::of<TSearchResultList>();
    foundation::Error error;
    const auto record = ResponseHandler::handleResponse(response, responseClass, error);
    // When the reply does not classify, the record is empty and the error it carries is dropped.
    if (!record)
        return nullptr;
    return SearchFacade::searchResultFromReply(static_cast<const TSearchResultList&>(*record));
}
