// A free-text reply of 50 and of 500 hits from bytes to a SearchResult (classification, record
// reading, entry model), beside a bare JSON parse of the same bytes.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonDocument>

#include "lib/QVHttpResponse.h"

#include "SampleReplies.h"

namespace {

// Parses the body as JSON and nothing more, as the floor for the pipeline below. The body is built
// once, outside the timed loop.
void BM_BareJsonParse(benchmark::State& state) {
    const QByteArray body = SampleReplies::freeTextReplyWithHits(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
    // The report's bytes per second comes from iterations times the body size.
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}

void BM_ReplyToSearchResult(benchmark::State& state) {
    QVHttpResponse response;
    response.setStatusCode(200);
    response.setBodyData(SampleReplies::freeTextReplyWithHits(int(state.range(0))));
    for (auto _ : state) {
        const auto result = SampleReplies::searchResultFrom(response);
        // A null result stops the loop and marks the run as an error, so a reply that no longer
        // classifies never reports a time.
        if (!result) {
            state.SkipWithError("the reply did not classify as a search result");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * response.bodyData().size());
}

BENCHMARK(BM_BareJsonParse)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyToSearchResult)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

// Uses the default console reporter, and the core application lives for the whole run.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
