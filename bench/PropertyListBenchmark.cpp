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

using foundation::PropertyList;

namespace {

// The largest array the object bound admits: the array and its texts make the bound.
constexpr int kTexts = int(PropertyList::kMaximumObjects) - 1;
// The longest texts so many references admit.
constexpr int kLongestText = int(PropertyList::kMaximumBytes / kTexts);

struct Shape {
    std::string name;
    QByteArray file;
    QList<QByteArray> texts; // of the array, or the dictionary's keys, in order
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

// libplist files a dictionary's keys in 4096 buckets by the djb2 hash of their bytes.
quint32 libplistBucketOf(const QByteArray& key) {
    quint32 hash = 5381;
    for (const char byte : key)
        hash = hash * 33 + quint8(byte);
    return hash & 0xfff;
}

// Four-letter keys, of the printable ASCII characters that an XML text may hold as they are, that
// fall in one bucket: there are some 16,000 of them, more than a history file's bytes hold.
QList<QByteArray> keysOfOneBucket() {
    QByteArray letters;
    for (char letter = '!'; letter <= '~'; ++letter) {
        if (!QByteArrayView("<>&").contains(letter))
            letters.append(letter);
    }
    const qsizetype count = letters.size();
    QList<QByteArray> keys;
    QByteArray key(4, '\0');
    for (qsizetype number = 0; number < count * count * count * count; ++number) {
        qsizetype digits = number;
        for (char& letter : key) {
            letter = letters[digits % count];
            digits /= count;
        }
        if (libplistBucketOf(key) == 0)
            keys.append(key);
    }
    return keys;
}

// An XML list of the items, as many as fit in the bytes, padded with blanks to exactly that many.
Shape xmlOfSize(const std::string& name, qint64 bytes, const QByteArray& open, const QList<QByteArray>& items,
                const QList<QByteArray>& texts, const QByteArray& close) {
    QByteArray file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + open;
    const QByteArray end = close + "\n</plist>\n";
    qsizetype fitted = 0;
    while (fitted < items.size() && file.size() + items[fitted].size() + end.size() <= bytes)
        file.append(items[fitted++]);
    file.append(QByteArray(bytes - file.size() - end.size(), ' ')).append(end);
    return {name, file, texts.first(fitted)};
}

Shape xmlEmptyTexts(const std::string& name, qint64 bytes) {
    const qsizetype most = bytes / qsizetype(sizeof "<string/>" - 1);
    return xmlOfSize(name, bytes, "<array>", QList<QByteArray>(most, "<string/>"), QList<QByteArray>(most),
                     "</array>");
}

Shape xmlKeysOfOneBucket(const std::string& name, qint64 bytes) {
    const QList<QByteArray> keys = keysOfOneBucket();
    QList<QByteArray> entries;
    for (const QByteArray& key : keys)
        entries.append("<key>" + key + "</key><true/>");
    return xmlOfSize(name, bytes, "<dict>", entries, keys, "</dict>");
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
