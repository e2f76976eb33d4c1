// A free-text reply of 50 and of 500 hits from bytes to a SearchResult (classification, record
// reading, entry model), beside a bare JSON parse of the same bytes.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "client/request/ResponseClass.h"
#include "client/request/ResponseHandler.h"
#include "client/search/SearchFacade.h"
#include "client/wire/TSearchResultList.h"

namespace {

QJsonArray sampleEntries(const char* file) {
    QFile data(QStringLiteral(SAMPLE_DATA_DIR "/") + QString::fromLatin1(file));
    data.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(data.readAll()).object().value(QStringLiteral("entries")).toArray();
}

// Groups of ten hits taken from the sample directory, cycling when it runs out.
QJsonArray hitGroups(const QJsonArray& entries, int hits) {
    QJsonArray groups;
    for (int first = 0; first < hits; first += 10) {
        QJsonArray groupHits;
        for (int i = first; i < std::min(first + 10, hits); ++i)
            groupHits.append(entries.at(i % entries.size()).toObject().value(QStringLiteral("hit")));
        groups.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("Oslo")},
                                  {QStringLiteral("hits"), groupHits}});
    }
    return groups;
}

QByteArray replyWithHits(int hits) {
    static const QJsonArray persons = sampleEntries("persons.json");
    static const QJsonArray companies = sampleEntries("companies.json");
    const QJsonObject reply{
        {QStringLiteral("resultCode"), QStringLiteral("SUCCESS")},
        {QStringLiteral("suggestedType"), QStringLiteral("COMPANY")},
        {QStringLiteral("personHits"), hitGroups(persons, hits / 2)},
        {QStringLiteral("companyHits"), hitGroups(companies, hits - hits / 2)},
    };
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

void BM_BareJsonParse(benchmark::State& state) {
    const QByteArray body = replyWithHits(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}

void BM_ReplyToSearchResult(benchmark::State& state) {
    QVHttpResponse response;
    response.setStatusCode(200);
    response.setBodyData(replyWithHits(int(state.range(0))));
    const ResponseClass responseClass = ResponseClass::of<TSearchResultList>();
    for (auto _ : state) {
        foundation::Error error;
        const auto record = ResponseHandler::handleResponse(response, responseClass, error);
        if (!record) {
            state.SkipWithError("the reply did not classify as a search result");
            break;
        }
        benchmark::DoNotOptimize(
            SearchFacade::searchResultFromReply(static_cast<const TSearchResultList&>(*record)));
    }
    state.SetBytesProcessed(qint64(state.iterations()) * response.bodyData().size());
}

BENCHMARK(BM_BareJsonParse)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyToSearchResult)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
