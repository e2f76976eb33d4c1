// Each store's file at its bound, read by the store itself, beside the same bytes read straight from
// the file: the user defaults in the shape libplist reads slowest per byte (a dictionary whose keys all
// fall in one bucket of its hash table), the INI file of earlier versions, the event queue and an
// image-cache file. (The search history's file at its bound is in property_list_benchmark.) Each
// should be read within a second on two cores.

#include <functional>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include "client/images/DataCache.h"
#include "client/logging/EventFileCache.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/TransferLimits.h"
#include "platform/foundation/UserDefaults.h"
#include "PropertyListShapes.h"

using foundation::UserDefaults;

namespace {

const QString kEventFile = QStringLiteral("network_writer_event_cache");
const QUrl kImageUrl(QStringLiteral("http://127.0.0.1:5775/media/photos/large.jpg"));

struct StoreFile {
    std::string name;
    QString path;
    QByteArray bytes;
    // Reads the file through its store; what it found, for a check.
    std::function<qsizetype()> read;
};

// "[General]" and lines "k<number>=true", padded with blank lines to exactly the bytes.
QByteArray iniOfSize(qint64 bytes) {
    QByteArray ini = "[General]\n";
    for (int key = 0;; ++key) {
        const QByteArray line = "k" + QByteArray::number(key) + "=true\n";
        if (ini.size() + line.size() > bytes)
            break;
        ini += line;
    }
    return ini + QByteArray(bytes - ini.size(), '\n');
}

// Events of a hundred-letter data, ids of six digits so that each takes as many bytes, and one more
// whose data brings the file to exactly the bytes.
QByteArray eventQueueOfSize(qint64 bytes) {
    const auto file = [](const QJsonArray& events) {
        return QJsonDocument(QJsonObject{{QStringLiteral("events"), events}}).toJson(QJsonDocument::Compact);
    };
    const auto event = [](qint64 number, qsizetype dataLength) {
        return QJsonObject{{QStringLiteral("eventId"), 100000 + number},
                           {QStringLiteral("timestamp"), qint64(1700000000000)},
                           {QStringLiteral("type"), QStringLiteral("show")},
                           {QStringLiteral("data"), QString(dataLength, QLatin1Char('x'))}};
    };
    const qsizetype eachBytes = file({event(0, 100), event(1, 100)}).size() - file({event(0, 100)}).size();
    QJsonArray events;
    for (qsizetype room = bytes - file({}).size() - 2 * eachBytes; room > 0; room -= eachBytes)
        events.append(event(events.size(), 100));
    events.append(event(events.size(), 0));
    const qsizetype shortBy = bytes - file(events).size();
    events.replace(events.size() - 1, event(events.size() - 1, shortBy));
    return file(events);
}

void BM_BytesAlone(benchmark::State& state, const StoreFile& store) {
    for (auto _ : state) {
        QFile file(store.path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}

void BM_StoreRead(benchmark::State& state, const StoreFile& store) {
    for (auto _ : state) {
        if (store.read() == 0) {
            state.SkipWithError("the store read nothing");
            break;
        }
    }
    state.SetBytesProcessed(qint64(state.iterations()) * store.bytes.size());
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("could not write %s", qPrintable(path));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    foundation::FileSystem::setDocumentsDirectory(folder.filePath(QStringLiteral("Documents")));
    const QString defaults = folder.filePath(QStringLiteral("defaults.plist"));
    const QString ini = folder.filePath(QStringLiteral("defaults.ini"));
    DataCache imageCache;
    const Shape keys = xmlKeysOfOneBucket("", UserDefaults::kMaximumFileBytes);
    const StoreFile stores[] = {
        {"UserDefaultsOfKeysInOneBucket", defaults, keys.file,
         [&] {
             return qsizetype(UserDefaults(defaults).hasValue(QString::fromLatin1(keys.texts.last())));
         }},
        {"EarlierIniFile", ini, iniOfSize(UserDefaults::kMaximumFileBytes),
         [&] {
             return qsizetype(
                 UserDefaults(folder.filePath(QStringLiteral("none.plist")), ini).hasValue("k0"));
         }},
        {"EventQueue", foundation::FileSystem::documentsPath(kEventFile),
         eventQueueOfSize(EventFileCache::kMaximumFileBytes),
         [] {
             return EventFileCache(kEventFile).count();
         }},
        {"ImageCacheFile",
         imageCache.filePathForCacheKey(DataCache::cacheKeyForString(kImageUrl.toString(QUrl::FullyEncoded))),
         QByteArray(foundation::TransferLimits::kMaxBodyBytes, 'i'), [&] {
             imageCache.flushCachePermanent(false);
             return imageCache.dataForUrl(kImageUrl).value_or(QByteArray()).size();
         }}};
    for (const StoreFile& store : stores) {
        writeFile(store.path, store.bytes);
        benchmark::RegisterBenchmark(("BM_BytesAlone/" + store.name).c_str(), BM_BytesAlone, store)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_StoreRead/" + store.name).c_str(), BM_StoreRead, store)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
