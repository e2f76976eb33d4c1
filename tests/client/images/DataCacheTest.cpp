/*
 * Tests DataCache, which keeps downloaded bytes both in memory and as files in a data-cache folder
 * under Documents, each file named by a key made from the URL text. Tests store bytes with
 * cacheData and look them up with dataForUrl. They drop the memory layer by posting the
 * application's memory-warning notification or by calling flushCachePermanent. Other tests plant
 * the leftovers of a killed write, links, folders and oversized files in the cache folder, and
 * check what a new cache removes, moves aside or reads.
 */
#include <thread>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "client/images/DataCache.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/TransferLimits.h"
#include "platform/ui/Application.h"
#include "support/EventLoop.h"
#include "support/KilledWrite.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

namespace {

const QUrl kUrl(QStringLiteral("http://127.0.0.1:5775/media/logos/acme.png"));
const QByteArray kBytes("\x89PNG not really", 15);

struct KeyCase {
    const char* text;
    const char* key;
};

class CacheKeyTest : public testing::TestWithParam<KeyCase> {};

// m_environment is declared before m_cache, so it is constructed first and the cache is made
// inside the test environment.
class DataCacheTest : public testing::Test {
protected:
    QString fileOf(const QUrl& url) const {
        // The path is found the way the cache names its files: from the key of the URL's full
        // text.
        return m_cache.filePathForCacheKey(DataCache::cacheKeyForString(url.toString()));
    }
    QStringList cacheFiles() const { return QDir(m_cache.diskCachePath()).entryList(QDir::Files); }

    TestEnvironment m_environment;
    DataCache m_cache;
};

} // namespace

// The key depends on the exact text: the two URLs that differ only in one capital letter give
// different keys.
TEST_P(CacheKeyTest, IsTheMd5OfTheTextInLowerCaseHex) {
    EXPECT_EQ(DataCache::cacheKeyForString(QString::fromUtf8(GetParam().text)),
              QString::fromLatin1(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CacheKeyTest,
    testing::Values(KeyCase{"", "d41d8cd98f00b204e9800998ecf8427e"},
                    KeyCase{"http://127.0.0.1:5775/media/logos/acme.png", "d873fbfb1f172b6ddbf78da73f9fce33"},
                    KeyCase{"http://127.0.0.1:5775/media/logos/Acme.png", "406cda51452c1d4063c5662c9d4db2a9"},
                    KeyCase{"https://bilder.example.no/foto/æøå.jpg", "b2326d038f2a846074674cd9b2192eba"}));

TEST_F(DataCacheTest, LivesInTheDocumentsFolder) {
    // The constructor creates the folder as well as naming it.
    EXPECT_EQ(m_cache.diskCachePath(), foundation::FileSystem::documentsPath(QStringLiteral("data-cache")));
    EXPECT_TRUE(QDir(m_cache.diskCachePath()).exists());
}

TEST_F(DataCacheTest, StoresTheBytesInAFileNamedByTheKey) {
    m_cache.cacheData(kBytes, kUrl);

    EXPECT_EQ(cacheFiles(), QStringList{QStringLiteral("d873fbfb1f172b6ddbf78da73f9fce33")});
    QFile file(fileOf(kUrl));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kBytes);
    // A second cache finds the bytes from the file alone, since its memory is empty.
    EXPECT_EQ(DataCache().dataForUrl(kUrl), kBytes);
}

TEST_F(DataCacheTest, StoresNoEmptyBytesAndFindsNothingUnknown) {
    // Empty bytes write no file and leave nothing to find.
    m_cache.cacheData(QByteArray(), kUrl);

    EXPECT_EQ(m_cache.dataForUrl(kUrl), std::nullopt);
    EXPECT_TRUE(cacheFiles().isEmpty());
}

// removeFile deletes the stored file, memoryWarning posts the memory warning, and found is whether
// the bytes are still expected.
struct LayerCase {
    const char* name;
    bool removeFile;
    bool memoryWarning;
    bool found;
};

class CacheLayerTest : public DataCacheTest, public testing::WithParamInterface<LayerCase> {};

TEST_P(CacheLayerTest, MemoryStandsInFrontOfTheFilesUntilAMemoryWarning) {
    m_cache.cacheData(kBytes, kUrl);
    if (GetParam().removeFile)
        QFile::remove(fileOf(kUrl));
    if (GetParam().memoryWarning)
        foundation::NotificationCenter::defaultCenter().post(
            ui::kApplicationDidReceiveMemoryWarningNotification);

    // With the file gone, the bytes come from memory; after a warning they come from the file;
    // with both gone, nothing is found.
    EXPECT_EQ(m_cache.dataForUrl(kUrl), GetParam().found ? std::optional(kBytes) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Layers, CacheLayerTest,
                         testing::Values(LayerCase{"FromMemory", true, false, true},
                                         LayerCase{"FromFile", false, true, true},
                                         LayerCase{"Neither", true, true, false}),
                         [](const testing::TestParamInfo<LayerCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DataCacheTest, APermanentFlushRemovesTheFilesToo) {
    m_cache.cacheData(kBytes, kUrl);
    // false drops what is in memory but keeps the file; true removes the files too.
    m_cache.flushCachePermanent(false);
    EXPECT_EQ(cacheFiles().size(), 1);

    m_cache.flushCachePermanent(true);
    EXPECT_TRUE(cacheFiles().isEmpty());
    EXPECT_EQ(m_cache.dataForUrl(kUrl), std::nullopt);
}

TEST_F(DataCacheTest, AMemoryWarningReachesACacheMadeOffTheGuiThread) {
    std::unique_ptr<DataCache> cache;
    // The cache is built on another thread, which ends before the cache is used.
    std::thread([&cache] { cache = std::make_unique<DataCache>(); }).join();
    cache->cacheData(kBytes, kUrl);
    QFile::remove(fileOf(kUrl));
    // Pending events are processed before the warning. Since the file is gone, finding nothing
    // shows that the warning emptied this cache's memory.
    processEventsFor(10);

    foundation::NotificationCenter::defaultCenter().post(ui::kApplicationDidReceiveMemoryWarningNotification);
    EXPECT_EQ(cache->dataForUrl(kUrl), std::nullopt);
}

// A write killed midway leaves its temporary file beside the cache file it was to be; the next
// cache removes it and no other file of the cache folder.
TEST_F(DataCacheTest, ANewCacheRemovesWhatAKilledWriteLeftAndNothingElse) {
    const QDir folder(m_cache.diskCachePath());
    const QString cached = DataCache::cacheKeyForString(kUrl.toString());
    // The cache file is written first, so the killed write's temporary file sits beside an
    // existing file of the same name.
    for (const QString& name : {cached, QStringLiteral("x.Ximage")})
        writeFileBytes(folder.filePath(name), kBytes);
    ASSERT_NO_FATAL_FAILURE(killAWriteMidway(folder.filePath(cached)));

    const DataCache next;
    // Both real files remain; only the temporary one is gone.
    EXPECT_EQ(folder.entryList(QDir::Files), (QStringList{cached, QStringLiteral("x.Ximage")}));
}

// make puts something no download can leave in a cache file's place.
struct NoCacheFileCase {
    const char* name;
    void (*make)(const QString& path);
};

class NoCacheFileTest : public DataCacheTest, public testing::WithParamInterface<NoCacheFileCase> {};

// What no download can have left in a cache file's place is not read (a device not without end) and is
// moved aside: the image is fetched again.
TEST_P(NoCacheFileTest, IsMovedAsideAndFindsNothing) {
    GetParam().make(fileOf(kUrl));
    const LogCapture log;

    // Nothing is found, the thing is moved to the aside name, and the log mentions the cache file.
    EXPECT_EQ(m_cache.dataForUrl(kUrl), std::nullopt);
    EXPECT_TRUE(QFileInfo::exists(fileOf(kUrl) + QStringLiteral(".aside")));
    EXPECT_TRUE(log.text().contains(QStringLiteral("Image cache file"))) << log.text().toStdString();
    // After the move, the same key can be cached again, and a new cache reads it from disk.
    m_cache.cacheData(kBytes, kUrl);
    EXPECT_EQ(DataCache().dataForUrl(kUrl), kBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Things, NoCacheFileTest,
    testing::Values(NoCacheFileCase{"ALinkToADeviceWithoutEnd",
                                    [](const QString& path) {
                                        QFile::link(QStringLiteral("/dev/zero"), path);
                                    }},
                    NoCacheFileCase{"AFolder",
                                    [](const QString& path) {
                                        QDir().mkpath(path);
                                    }},
                    NoCacheFileCase{"LargerThanADownloadMayBe",
                                    [](const QString& path) {
                                        QFile file(path);
                                        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                        // resize gives a file one byte past the largest body a
                                        // transfer may bring.
                                        ASSERT_TRUE(
                                            file.resize(foundation::TransferLimits::kMaxBodyBytes + 1));
                                    }}),
    [](const testing::TestParamInfo<NoCacheFileCase>& info) { return std::string(info.param.name); });
