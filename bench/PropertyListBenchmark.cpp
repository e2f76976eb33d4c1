// Property lists as large as their readers admit, read into values, beside the same texts made into a
// list straight from their bytes. Binary lists to the reader's bounds: 99,999 short texts, 99,999
// references to one text and 99,999 different texts, each reading out into as many bytes as the
// bounds allow. XML history files as large as the history admits: a list of empty texts, the most
// items its bytes hold, and a dictionary whose keys all fall in one bucket of libplist's hash table,
// which compares each new key with every key already in its bucket. Whatever the bounds admit
// should read within a second on two cores.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QVariantList>

#include "lib/QVHistory.h"
#include "platform/foundation/PropertyList.h"
#include "support/NestedPropertyList.h"
#include "PropertyListShapes.h"

using foundation::PropertyList;

namespace {

// The largest array the object bound admits: the array and its texts make the bound.
constexpr int kTexts = int(PropertyList::kMaximumObjects) - 1;
// The longest texts so many references admit.
constexpr int kLongestText = int(PropertyList::kMaximumBytes / kTexts);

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

Shape xmlEmptyTexts(const std::string& name, qint64 bytes) {
    const qsizetype most = bytes / qsizetype(sizeof "<string/>" - 1);
    return xmlOfSize(name, bytes, "<array>", QList<QByteArray>(most, "<string/>"), QList<QByteArray>(most),
                     "</array>");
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
        const qsizetype read =
            value.typeId() == QMetaType::QVariantMap ? value.toMap().size() : value.toList().size();
        if (read != shape.texts.size()) {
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
    static const Shape kShapes[] = {
        differentTexts("ShortTexts", 12), oneSharedText("OneTextSharedToTheBounds", kLongestText),
        differentTexts("DifferentTextsToTheBounds", kLongestText),
        xmlEmptyTexts("XmlHistoryOfEmptyTexts", QVHistory::kMaximumFileBytes),
        xmlKeysOfOneBucket("XmlHistoryOfKeysInOneBucket", QVHistory::kMaximumFileBytes)};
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
