// Binary property lists as large as the reader's bounds admit, read into values: 99,999 short texts,
// 99,999 references to one text and 99,999 different texts, each reading out into as many bytes as
// the bounds allow, beside the same texts made into a list straight from their bytes. Whatever the
// bounds admit should read within a second on two cores.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QVariantList>

#include "platform/foundation/PropertyList.h"
#include "support/NestedPropertyList.h"

using foundation::PropertyList;

namespace {

// The largest array the object bound admits: the array and its texts make the bound.
constexpr int kTexts = int(PropertyList::kMaximumObjects) - 1;
// The longest texts so many references admit.
constexpr int kLongestText = int(PropertyList::kMaximumBytes / kTexts);

struct Shape {
    std::string name;
    QByteArray file;
    QList<QByteArray> texts; // of the array, in order
};

Shape differentTexts(const std::string& name, int length) {
    QList<QByteArray> texts;
    QList<QByteArray> objects;
    QList<quint64> references;
    for (int i = 1; i <= kTexts; ++i) {
        texts.append(QByteArray::number(i).rightJustified(length, 'x'));
        objects.append(binaryAsciiText(texts.last()));
        references.append(quint64(i));
    }
    return {name, binaryArrayOf(references, objects), texts};
}

Shape oneSharedText(const std::string& name, int length) {
    return {name, binaryArrayReferringTo(kTexts, binaryAsciiText(QByteArray(length, 'x'))),
            QList<QByteArray>(kTexts, QByteArray(length, 'x'))};
}

void BM_TextsAlone(benchmark::State& state, const Shape& shape) {
    for (auto _ : state) {
        QVariantList list;
        list.reserve(shape.texts.size());
        for (const QByteArray& text : shape.texts)
            list.append(QString::fromUtf8(text));
        benchmark::DoNotOptimize(list);
    }
}

void BM_PropertyListRead(benchmark::State& state, const Shape& shape) {
    for (auto _ : state) {
        const QVariant value = PropertyList::fromData(shape.file);
        if (value.toList().size() != kTexts) {
            state.SkipWithError("the list did not read whole");
            break;
        }
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * shape.file.size());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    static const Shape kShapes[] = {differentTexts("ShortTexts", 12),
                                    oneSharedText("OneTextSharedToTheBounds", kLongestText),
                                    differentTexts("DifferentTextsToTheBounds", kLongestText)};
    for (const Shape& shape : kShapes) {
        benchmark::RegisterBenchmark(("BM_TextsAlone/" + shape.name).c_str(), BM_TextsAlone, shape)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_PropertyListRead/" + shape.name).c_str(), BM_PropertyListRead,
                                     shape)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
