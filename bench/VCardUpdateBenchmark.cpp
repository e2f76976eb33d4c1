// Adding one number to a stored card of 1,000 to 100,000 numbers, beside reading the same card: an
// edit reads the card and rewrites only what changed, so both should grow linearly with the card.

#include <benchmark/benchmark.h>

#include "platform/addressbook/VCard.h"

using namespace addressbook;

namespace {

QByteArray cardWithNumbers(qsizetype count) {
    MultiValue phones;
    for (qsizetype i = 0; i < count; ++i)
        phones.append({kMobileLabel, QStringLiteral("+47 9%1").arg(i, 7, 10, QLatin1Char('0'))});
    PersonData person;
    person.setText(Property::FirstName, QStringLiteral("Kari"));
    person.setMultiValue(Property::Phone, phones);
    return VCard::write(person);
}

void BM_ReadCard(benchmark::State& state) {
    const QByteArray card = cardWithNumbers(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(VCard::read(card));
    state.SetComplexityN(state.range(0));
}

void BM_AddOneNumber(benchmark::State& state) {
    const QByteArray card = cardWithNumbers(state.range(0));
    PersonData person = *VCard::read(card);
    MultiValue phones = *person.multiValue(Property::Phone);
    phones.append({kWorkLabel, QStringLiteral("+47 22 00 00 00")});
    person.setMultiValue(Property::Phone, phones);
    for (auto _ : state)
        benchmark::DoNotOptimize(VCard::update(card, person));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_ReadCard)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_AddOneNumber)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
