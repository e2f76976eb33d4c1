/*
 * Tests the tile pipeline from end to end. TileUrlTemplate turns a pattern into tile URLs for
 * HTTP(S) only. TileCache keeps tiles in an MBTiles SQLite file, moves foreign, damaged or
 * non-file things aside and builds a fresh cache in their place, and leaves alone files it merely
 * cannot open. TileLoader fetches tiles from a local server, decodes them on a background pool,
 * stores good ones and retries failures on a schedule. Loader tests point the bundle's tile
 * template at the server, inject faults, drive time with a manual clock and count requests per
 * path to see what went out.
 */
#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "support/DescriptorLimit.h"
#include "support/EncodedImages.h"
#include "support/EventLoop.h"
#include "support/FloodServer.h"
#include "support/HeldThreadPool.h"
#include "support/LogCapture.h"
#include "support/SqliteFiles.h"
#include "support/TestFiles.h"
#include "support/TestEnvironment.h"
#include "support/UnprivilegedUser.h"
#include "devserver/DevServer.h"
#include "platform/foundation/HttpTransfer.h"
#include "platform/foundation/ImageCompleteness.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/TransferLimits.h"
#include "platform/mapkit/MapView.h"
#include "platform/mapkit/TileCache.h"
#include "platform/mapkit/TileLoader.h"
#include "platform/mapkit/TileUrlTemplate.h"
#include "platform/ui/ImageDecoder.h"

using namespace mapkit;

namespace {

struct UrlCase {
    const char* name;
    QString pattern;
    QString source;
    // An empty url marks a pattern that must yield no URL at all.
    QString url; // empty: no URL
};

void PrintTo(const UrlCase& urlCase, std::ostream* os) {
    *os << urlCase.name;
}

class TileUrlTest : public testing::TestWithParam<UrlCase> {};

TEST_P(TileUrlTest, FillsTheTemplateForHttpOnly) {
    const UrlCase urlCase = GetParam();
    // Style 2 and key {6, 33, 18} fill {style}, then {z}, {x} and {y} in that order.
    EXPECT_EQ(TileUrlTemplate(urlCase.pattern)
                  .urlFor(urlCase.source, 2, TileKey{6, 33, 18})
                  .toString(QUrl::FullyEncoded),
              urlCase.url);
}

// The source is encoded once: "/", the space and an existing "%2F" become %2F, %20 and %252F. The
// file and ftp schemes, an empty host and an empty pattern all give an empty URL.
INSTANTIATE_TEST_SUITE_P(
    Templates, TileUrlTest,
    testing::Values(UrlCase{"Http", "http://tiles.example/{source}/{style}/{z}/{x}/{y}.png", "5775",
                            "http://tiles.example/5775/2/6/33/18.png"},
                    UrlCase{"HttpsWithQuery", "https://tiles.example/t?z={z}&x={x}&y={y}", "5775",
                            "https://tiles.example/t?z=6&x=33&y=18"},
                    UrlCase{"SourceEncodedOnce", "http://tiles.example/{source}/{z}/{x}/{y}.png", "a/b c%2F",
                            "http://tiles.example/a%2Fb%20c%252F/6/33/18.png"},
                    UrlCase{"FileScheme", "file:///tmp/{z}/{x}/{y}.png", "5775", ""},
                    UrlCase{"FtpScheme", "ftp://tiles.example/{z}/{x}/{y}.png", "5775", ""},
                    UrlCase{"NoHost", "http:///{z}/{x}/{y}.png", "5775", ""},
                    UrlCase{"Missing", "", "5775", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TileCacheTest, StoresInMbtilesLayoutWithRowsFromTheSouth) {
    TestEnvironment environment;
    const QString path = environment.path("tiles.mbtiles");
    {
        TileCache cache(path, "5775");
        // The second store for the same key replaces the first, so the table ends up with one row
        // holding "second".
        ASSERT_TRUE(cache.store(TileKey{3, 2, 1}, "first"));
        ASSERT_TRUE(cache.store(TileKey{3, 2, 1}, "second"));
    }
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &database), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(database,
                       "SELECT zoom_level, tile_column, tile_row, tile_data,"
                       " (SELECT value FROM metadata WHERE name = 'format') FROM tiles",
                       -1, &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(query, 0), 3);
    EXPECT_EQ(sqlite3_column_int(query, 1), 2);
    // MBTiles counts rows from the south: row = 2^z − 1 − y, so for z 3 and y 1 the stored row is
    // 8 − 1 − 1 = 6.
    EXPECT_EQ(sqlite3_column_int(query, 2), 6);
    EXPECT_EQ(
        QByteArray(static_cast<const char*>(sqlite3_column_blob(query, 3)), sqlite3_column_bytes(query, 3)),
        "second");
    // The metadata records the tile format as png.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 4)), "png");
    EXPECT_EQ(sqlite3_step(query), SQLITE_DONE);
    sqlite3_finalize(query);
    sqlite3_close(database);

    EXPECT_EQ(TileCache(path, "5775").tile(TileKey{3, 2, 1}), QByteArray("second"));
    // TileKey y 6 maps to stored row 1, which holds nothing.
    EXPECT_FALSE(TileCache(path, "5775").tile(TileKey{3, 2, 6}).has_value());
}

TEST(TileCacheTest, AFileThatCannotBeOpenedHoldsNothing) {
    TestEnvironment environment;
    // The parent folder does not exist, so opening fails; store then returns false and lookups
    // find nothing.
    TileCache cache(environment.path("missing-folder/tiles.mbtiles"), "5775");
    EXPECT_FALSE(cache.isOpen());
    EXPECT_FALSE(cache.store(TileKey{1, 0, 0}, "tile"));
    EXPECT_FALSE(cache.tile(TileKey{1, 0, 0}).has_value());
}

// The bytes of every file in the folder of the path other than the file at the path itself, by name.
QMap<QString, QByteArray> filesBeside(const QString& path) {
    // Files are keyed by name, so comparing two maps checks the names and the contents together.
    QMap<QString, QByteArray> files;
    const QFileInfo info(path);
    for (const QFileInfo& other : info.dir().entryInfoList(QDir::Files)) {
        // The cache file itself is skipped, so an empty result means nothing was moved aside and
        // no journal was left behind.
        if (other.absoluteFilePath() != info.absoluteFilePath())
            files.insert(other.fileName(), fileBytes(other.absoluteFilePath()));
    }
    return files;
}

// The tables of a cache made before caches were marked with the application id.
constexpr const char* kUnmarkedCacheSql =
    "CREATE TABLE metadata (name TEXT, value TEXT);"
    "CREATE UNIQUE INDEX name ON metadata (name);"
    "CREATE TABLE tiles (zoom_level INTEGER, tile_column INTEGER, tile_row INTEGER, tile_data BLOB);"
    "CREATE UNIQUE INDEX tile_index ON tiles (zoom_level, tile_column, tile_row);"
    "INSERT INTO metadata VALUES ('name', '5775'), ('format', 'png'), ('type', 'baselayer');";

TEST(TileCacheTest, ACacheMadeBeforeCachesWereMarkedIsKeptWithItsTiles) {
    TestEnvironment environment;
    const QString path = environment.path("tiles.mbtiles");
    // Rows are written in stored form: row 6 is y 1 at zoom 3, in columns 2 and 3.
    runSql(path, (QByteArray(kUnmarkedCacheSql) +
                  "INSERT INTO tiles VALUES (3, 2, 6, 'kept'), (3, 3, 6, 'also kept')")
                     .constData());
    {
        TileCache cache(path, "5775");
        // A cache in the old unmarked layout is read as a cache, so its tile comes back under its
        // flipped row.
        EXPECT_EQ(cache.tile(TileKey{3, 2, 1}), QByteArray("kept"));
        EXPECT_TRUE(cache.store(TileKey{3, 4, 1}, "new"));
    }
    TileCache cache(path, "5775");
    EXPECT_EQ(cache.tile(TileKey{3, 3, 1}), QByteArray("also kept"));
    EXPECT_EQ(cache.tile(TileKey{3, 4, 1}), QByteArray("new"));
    // The old cache is kept in place rather than moved aside, and no journal is left beside it.
    EXPECT_TRUE(filesBeside(path).isEmpty());
}

struct ForeignFile {
    const char* name;
    std::function<void(const QString& path)> make;
};

void PrintTo(const ForeignFile& foreignFile, std::ostream* os) {
    *os << foreignFile.name;
}

class ForeignTileFileTest : public testing::TestWithParam<ForeignFile> {};

TEST_P(ForeignTileFileTest, IsMovedAsideUntouchedAndACacheBuiltInItsPlace) {
    TestEnvironment environment;
    const QString path = environment.path("tiles.mbtiles");
    // The file's bytes are read before the cache opens, so the .aside copy can be compared byte
    // for byte.
    GetParam().make(path);
    const QByteArray foreign = fileBytes(path);

    TileCache cache(path, "5775");
    ASSERT_TRUE(cache.isOpen());
    // The fresh cache built in the file's place starts empty.
    EXPECT_FALSE(cache.tile(TileKey{3, 2, 1}).has_value());
    EXPECT_TRUE(cache.store(TileKey{3, 2, 1}, "tile"));
    EXPECT_EQ(cache.tile(TileKey{3, 2, 1}), QByteArray("tile"));
    // The only file beside the cache is the original, unchanged, under the .aside suffix.
    EXPECT_EQ(filesBeside(path), (QMap<QString, QByteArray>{{"tiles.mbtiles.aside", foreign}}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignTileFileTest,
    testing::Values(ForeignFile{"AddressBook",
                                [](const QString& path) {
                                    // A database stamped with another application id counts as
                                    // foreign, even though SQLite can open it.
                                    runSql(path, "PRAGMA application_id=892811061;"
                                                 "CREATE TABLE contacts(id INTEGER PRIMARY KEY, vcard TEXT);"
                                                 "INSERT INTO contacts(vcard) VALUES ('BEGIN:VCARD')");
                                }},
                    ForeignFile{"MbtilesOfSomeoneElse",
                                [](const QString& path) {
                                    // A tiles table alone, without the cache's metadata, still
                                    // counts as foreign.
                                    runSql(path,
                                           "CREATE TABLE tiles (zoom_level INTEGER, tile_column INTEGER,"
                                           " tile_row INTEGER, tile_data BLOB)");
                                }},
                    ForeignFile{"UnmarkedCacheTablesAndMore",
                                [](const QString& path) {
                                    // The unmarked cache layout plus an extra table counts as
                                    // foreign, unlike the bare unmarked layout tested above.
                                    runSql(path, (QByteArray(kUnmarkedCacheSql) +
                                                  "CREATE TABLE contacts(id INTEGER PRIMARY KEY, vcard TEXT)")
                                                     .constData());
                                }},
                    ForeignFile{"Text",
                                [](const QString& path) {
                                    // A file that is not a database at all.
                                    writeFileBytes(path, "not a database");
                                }},
                    ForeignFile{"GarbageAfterTheHeader",
                                [](const QString& path) {
                                    // The SQLite header is followed by filler, so the file only
                                    // looks like a database at first.
                                    writeFileBytes(path, QByteArray("SQLite format 3\0", 16) +
                                                             QByteArray(4096, '\x5a'));
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoFileCase {
    const char* name;
    void (*make)(const QString& path);
};

class NoTileFileTest : public testing::TestWithParam<NoFileCase> {};

// What is no file in the cache's place is moved aside unread, and a cache built in its place.
TEST_P(NoTileFileTest, IsMovedAsideAndACacheBuiltInItsPlace) {
    TestEnvironment environment;
    const QString path = environment.path("tiles.mbtiles");
    // The thing at the path is not a regular file. It is moved aside without its contents being
    // read.
    GetParam().make(path);

    TileCache cache(path, "5775");
    ASSERT_TRUE(cache.isOpen());
    EXPECT_TRUE(cache.store(TileKey{3, 2, 1}, "tile"));
    EXPECT_EQ(cache.tile(TileKey{3, 2, 1}), QByteArray("tile"));
    // The moved item must exist under the .aside name next to the new cache.
    EXPECT_TRUE(QFileInfo::exists(path + ".aside"));
}

INSTANTIATE_TEST_SUITE_P(Things, NoTileFileTest,
                         testing::Values(NoFileCase{"ALinkToADeviceWithoutEnd",
                                                    [](const QString& path) {
                                                        // A link to a device that never reaches end of file.
                                                        QFile::link(QStringLiteral("/dev/zero"), path);
                                                    }},
                                         NoFileCase{"APipe",
                                                    [](const QString& path) {
                                                        ::mkfifo(QFile::encodeName(path).constData(), 0600);
                                                    }},
                                         NoFileCase{"AFolder",
                                                    [](const QString& path) {
                                                        // mkpath creates a folder under the cache's own file
                                                        // name.
                                                        QDir().mkpath(path);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cache damaged again keeps what was moved aside before: each file, with its journal, under a name of
// its own.
TEST(TileCacheTest, WhatWasMovedAsideBeforeIsKept) {
    TestEnvironment environment;
    const QString path = environment.path("tiles.mbtiles");
    QMap<QString, QByteArray> expected;
    // Earlier leftovers include a gap and a number (3) that is used only by a journal. New names
    // must avoid all of them.
    for (const char* left : {".aside", ".aside-journal", ".aside-2", ".aside-3-journal"}) {
        expected.insert(QStringLiteral("tiles.mbtiles") + left, QByteArray("earlier ") + left);
        // Each leftover file holds its own name as content, so a mix-up between names shows in the
        // comparison.
        writeFileBytes(path + left, QByteArray("earlier ") + left);
    }

    for (const char* foreign : {"first foreign file", "second foreign file"}) {
        writeFileBytes(path, foreign);
        writeFileBytes(path + "-journal", QByteArray(foreign) + " journal");
        // Each open moves the current file and its journal aside together and still ends up with
        // an open cache.
        EXPECT_TRUE(TileCache(path, "5775").isOpen());
    }

    // Number 3 is taken by a journal, so the first foreign file gets 4 and the second gets 5, each
    // journal sharing its file's number.
    expected.insert("tiles.mbtiles.aside-4", "first foreign file");
    expected.insert("tiles.mbtiles.aside-4-journal", "first foreign file journal");
    expected.insert("tiles.mbtiles.aside-5", "second foreign file");
    expected.insert("tiles.mbtiles.aside-5-journal", "second foreign file journal");
    EXPECT_EQ(filesBeside(path), expected);
}

struct UnopenableCase {
    const char* name;
    // Runs the check while the app cannot open the cache's file.
    void (*whileUnopenable)(const QString& folder, const QString& path, const std::function<void()>& check);
};

class UnopenableTileFileTest : public testing::TestWithParam<UnopenableCase> {};

// A cache the app may not open, or cannot for want of descriptors, is no damaged one: it is left as it
// is, with a log line saying why and what to do, and its tiles are there again once it can be opened.
TEST_P(UnopenableTileFileTest, IsLeftAsItIs) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tiles.mbtiles"));
    // The cache holds one tile before it becomes unopenable; its bytes are kept to prove the file
    // is left untouched.
    ASSERT_TRUE(TileCache(path, "5775").store(TileKey{3, 2, 1}, "tile"));
    const QByteArray stored = fileBytes(path);

    // While the file cannot be opened, the cache must report closed, move nothing aside and log
    // exactly one line that names the problem.
    GetParam().whileUnopenable(folder.path(), path, [&path] {
        const LogCapture log;
        EXPECT_FALSE(TileCache(path, "5775").isOpen());
        EXPECT_FALSE(QFileInfo::exists(path + ".aside"));
        ASSERT_EQ(log.lines().size(), 1) << log.text().toStdString();
        EXPECT_TRUE(log.text().contains("Tile cache cannot be opened")) << log.text().toStdString();
    });

    // Once the file can be opened again, it has the same bytes and the same tile as before.
    EXPECT_EQ(fileBytes(path), stored);
    EXPECT_EQ(TileCache(path, "5775").tile(TileKey{3, 2, 1}), QByteArray("tile"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UnopenableTileFileTest,
    testing::Values(UnopenableCase{"ItsModeLetsNoOneRead",
                                   [](const QString& folder, const QString& path,
                                      const std::function<void()>& check) {
                                       const QByteArray file = QFile::encodeName(path);
                                       // Mode 0 takes all access rights away. The check then runs
                                       // as UnprivilegedUser, and the case is skipped when no such
                                       // user can be put in force.
                                       ASSERT_EQ(::chmod(file.constData(), 0), 0);
                                       {
                                           const UnprivilegedUser user(folder);
                                           if (!user.inForce())
                                               GTEST_SKIP() << "no unprivileged user";
                                           check();
                                       }
                                       ::chmod(file.constData(), 0600);
                                   }},
                    UnopenableCase{"NoDescriptorLeft",
                                   [](const QString&, const QString&, const std::function<void()>& check) {
                                       // The descriptor limit is set inside
                                       // expectInAProcessOfItsOwn, so it ends with the check.
                                       DescriptorLimit::expectInAProcessOfItsOwn([&check] {
                                           const LogCapture log;
                                           const DescriptorLimit noDescriptors;
                                           check();
                                       });
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// The page size used to turn page numbers into file offsets for the damage below.
constexpr qint64 kPageSize = 4096;

// The numbers of the pages that hold the tiles table and its indexes.
QList<qint64> tilePages(const QString& path) {
    sqlite3* database = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &database);
    sqlite3_stmt* query = nullptr;
    // Matches the row of the tiles table and the row of each of its indexes. rootpage is each
    // one's first page.
    sqlite3_prepare_v2(database, "SELECT rootpage FROM sqlite_master WHERE tbl_name = 'tiles'", -1, &query,
                       nullptr);
    QList<qint64> pages;
    while (sqlite3_step(query) == SQLITE_ROW)
        pages.append(sqlite3_column_int64(query, 0));
    sqlite3_finalize(query);
    sqlite3_close(database);
    return pages;
}

struct Damage {
    const char* name;
    // The pages to overwrite, counted from 1.
    std::function<QList<qint64>(const QString& path)> pages;
};

void PrintTo(const Damage& damage, std::ostream* os) {
    *os << damage.name;
}

class DamagedTileCacheTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedTileCacheTest, IsMovedAsideAndRebuiltWhenTheDamageShows) {
    TestEnvironment environment;
    const QString path = environment.path("tiles.mbtiles");
    {
        TileCache cache(path, "5775");
        // Eight 5000-byte tiles each exceed one page, so the file spans many pages to damage.
        for (int column = 0; column < 8; ++column)
            ASSERT_TRUE(cache.store(TileKey{5, column, 1}, QByteArray(5000, char('a' + column))));
    }
    {
        const QList<qint64> pages = GetParam().pages(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        for (qint64 page : pages) {
            // Page n starts at byte (n − 1) × 4096; page 3, for example, starts at 8192.
            file.seek((page - 1) * kPageSize);
            file.write(QByteArray(kPageSize, '\x5a'));
        }
    }
    // The damaged bytes are kept so they can be matched against the .aside copy.
    const QByteArray damaged = fileBytes(path);

    TileCache cache(path, "5775");
    // The lookup meets the damage, moves the file aside and finds nothing. The rebuilt cache then
    // stores and returns a new tile.
    EXPECT_FALSE(cache.tile(TileKey{5, 0, 1}).has_value());
    EXPECT_TRUE(cache.store(TileKey{5, 0, 1}, "tile"));
    EXPECT_EQ(cache.tile(TileKey{5, 0, 1}), QByteArray("tile"));
    EXPECT_EQ(filesBeside(path), (QMap<QString, QByteArray>{{"tiles.mbtiles.aside", damaged}}));
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedTileCacheTest,
                         testing::Values(Damage{"EveryPageAfterTheFirst",
                                                [](const QString& path) {
                                                    QList<qint64> pages;
                                                    // Pages 2 through size/4096 are filled with the
                                                    // filler byte. Page 1 keeps the database header, so
                                                    // the damage shows only once pages are read.
                                                    for (qint64 page = 2;
                                                         page <= QFileInfo(path).size() / kPageSize; ++page)
                                                        pages.append(page);
                                                    return pages;
                                                }},
                                         // Found only once a tile is looked up.
                                         Damage{"TheTileTables", tilePages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TileCacheTest, KeepsItsSizeByDroppingTheLeastRecentlyUsedTiles) {
    TestEnvironment environment;
    const QString path = environment.path("tiles.mbtiles");
    // 256 KiB of 6000-byte tiles is about 43 tiles.
    constexpr qint64 kMaximumBytes = 256 * 1024;
    const QByteArray tileBytes(6000, 'x');
    TileCache cache(path, "5775", kMaximumBytes);
    const TileKey kept{10, 0, 0};
    ASSERT_TRUE(cache.store(kept, tileBytes));
    ASSERT_TRUE(cache.store(TileKey{10, 1, 0}, tileBytes));
    for (int column = 2; column < 200; ++column) {
        ASSERT_TRUE(cache.store(TileKey{10, column, 0}, tileBytes));
        // Reading kept after every store marks it as recently used, so it survives while tile 1,
        // never read again, goes first.
        ASSERT_TRUE(cache.tile(kept).has_value()) << column;
    }

    EXPECT_FALSE(cache.tile(TileKey{10, 1, 0}).has_value());
    EXPECT_TRUE(cache.tile(TileKey{10, 199, 0}).has_value());
    // The file may exceed the limit by up to eight tiles, 48000 bytes.
    EXPECT_LE(QFileInfo(path).size(), kMaximumBytes + 8 * tileBytes.size());
}

class TileLoaderTest : public testing::Test {
protected:
    TileLoaderTest() {
        server.listen(0);
        environment.useBundleWithConstants(
            {{QString(TileUrlTemplate::kConstantsKey),
              server.baseUrl().toString() + "tiles/{source}/{style}/{z}/{x}/{y}.png"}});
    }

    // Asks a fresh loader for the tile, and again once it has arrived.
    QImage loadTile(const TileKey& key) {
        // A fresh loader each time, with style 0, so the request path contains /0/ and a second
        // call cannot reuse the first loader's memory.
        TileLoader loader(TileUrlTemplate::fromBundle(), "5775", 0, nullptr);
        bool arrived = false;
        QObject::connect(&loader, &TileLoader::tileArrived, &loader, [&arrived] { arrived = true; });
        // The first ask returns a stored tile if there is one. Otherwise it sends a fetch and
        // returns a null image, and the wait for tileArrived is followed by a second ask.
        if (const QImage image = loader.tile(key); !image.isNull()) {
            return image;
        }
        processEventsUntil([&arrived] { return arrived; });
        return loader.tile(key);
    }

    TestEnvironment environment;
    devserver::DevServer server;
};

TEST_F(TileLoaderTest, ASecondLoadComesFromTheFileWithoutARequest) {
    const TileKey oslo{6, 33, 18};
    const QImage fetched = loadTile(oslo);
    ASSERT_FALSE(fetched.isNull());
    EXPECT_EQ(fetched.size(), QSize(256, 256));
    // The fetched tile must also have been written to the cache file.
    EXPECT_EQ(server.requestCount("/tiles/5775/0/6/33/18.png"), 1);
    EXPECT_TRUE(QFile::exists(TileLoader::cachePath("5775", 0)));

    const QImage cached = loadTile(oslo);
    EXPECT_EQ(cached, fetched);
    // The second loader reads the tile from the file, so the prefix count stays at one.
    EXPECT_EQ(server.requestCount("/tiles/"), 1);
}

TEST_F(TileLoaderTest, AFailedFetchKeepsNothingAndIsAskedForAgainOnlyAfterAWhile) {
    const TileKey oslo{6, 33, 18};
    foundation::ManualClockScope time;
    server.pushFault(devserver::Fault{.status = 503, .pathPrefix = "/tiles/"});
    TileLoader loader(TileUrlTemplate::fromBundle(), "5775", 0, nullptr);
    // Two asks before the failure are answered by one request.
    EXPECT_TRUE(loader.tile(oslo).isNull());
    EXPECT_TRUE(loader.tile(oslo).isNull());
    ASSERT_TRUE(processEventsUntil([this] { return server.requestCount("/tiles/") == 1; }));
    // Time for the 503 to be handled; the failed fetch must leave nothing in the cache.
    processEventsFor(100);
    EXPECT_FALSE(TileCache(TileLoader::cachePath("5775", 0), "5775").tile(oslo).has_value());

    // Every frame drawn meanwhile asks for the tile; none of them sends a request.
    time.clock.advance(TileLoader::kRetryAfterMs - 1);
    EXPECT_TRUE(loader.tile(oslo).isNull());
    processEventsFor(50);
    EXPECT_EQ(server.requestCount("/tiles/"), 1);

    // At exactly kRetryAfterMs the tile is due again, and the next ask sends a new request.
    time.clock.advance(1);
    bool arrived = false;
    // Connected before the ask, so an arrival during processEventsUntil is not missed.
    QObject::connect(&loader, &TileLoader::tileArrived, &loader, [&arrived] { arrived = true; });
    EXPECT_TRUE(loader.tile(oslo).isNull());
    ASSERT_TRUE(processEventsUntil([&arrived] { return arrived; }));
    EXPECT_FALSE(loader.tile(oslo).isNull());
    EXPECT_EQ(server.requestCount("/tiles/"), 2);
}

const QSize kTileSize(256, 256);

// A tile as aerial photos come, in JPEG: Qt's reader makes an image of what there is of a JPEG cut
// short, its missing rows grey (a PNG cut inside its image data it refuses).
QByteArray aerialPhotoTile() {
    return encodedImage(kTileSize, "JPEG");
}

struct KeptTileCase {
    const char* name;
    QByteArray (*bytes)();
};

void PrintTo(const KeptTileCase& kept, std::ostream* os) {
    *os << kept.name;
}

class UnusableKeptTileTest : public TileLoaderTest, public testing::WithParamInterface<KeptTileCase> {};

// What an earlier version kept of a tile cut short in transit, or a file's tile larger than the map
// draws, is fetched again and replaced.
TEST_P(UnusableKeptTileTest, IsFetchedAgainAndReplaced) {
    const TileKey oslo{6, 33, 18};
    // The stored bytes are unusable, so the loader must fetch the tile again and replace them.
    ASSERT_TRUE(TileCache(TileLoader::cachePath("5775", 0), "5775").store(oslo, GetParam().bytes()));

    const QImage shown = loadTile(oslo);

    EXPECT_EQ(server.requestCount("/tiles/5775/0/6/33/18.png"), 1);
    ASSERT_EQ(shown.size(), kTileSize);
    const std::optional<QByteArray> kept = TileCache(TileLoader::cachePath("5775", 0), "5775").tile(oslo);
    ASSERT_TRUE(kept.has_value());
    // What is kept now is a complete image, and it decodes to the same pixels as the image shown.
    EXPECT_FALSE(foundation::ImageCompleteness::wholeImageFormat(*kept).isEmpty());
    EXPECT_EQ(QImage::fromData(*kept).convertToFormat(shown.format()), shown);
}

INSTANTIATE_TEST_SUITE_P(Tiles, UnusableKeptTileTest,
                         testing::Values(KeptTileCase{"CutShort",
                                                      [] {
                                                          const QByteArray whole = aerialPhotoTile();
                                                          // The first half of a whole JPEG.
                                                          return whole.left(whole.size() / 2);
                                                      }},
                                         KeptTileCase{"HostileBmp", &hostileBmp},
                                         KeptTileCase{"Png8000By4000", &honestLargePng},
                                         KeptTileCase{"OfDoubleSize",
                                                      [] {
                                                          // A 512 by 512 PNG, twice the size of the tile the
                                                          // map draws.
                                                          return encodedImage(2 * kTileSize, "PNG");
                                                      }}),
                         [](const testing::TestParamInfo<KeptTileCase>& info) {
                             return std::string(info.param.name);
                         });

// Waits until the loader's last fetch has ended; false when none was under way.
bool lastFetchEnded(TileLoader& loader) {
    // Transfers are children of the loader; the last one is the newest fetch.
    const QList<foundation::HttpTransfer*> transfers = loader.findChildren<foundation::HttpTransfer*>();
    // No transfer, or one already finished, means the ask sent nothing.
    if (transfers.isEmpty() || transfers.last()->isFinished()) {
        return false;
    }
    // The QPointer turns null if the transfer is deleted, so the wait ends either way.
    const QPointer<foundation::HttpTransfer> transfer = transfers.last();
    return processEventsUntil([&transfer] { return !transfer || transfer->isFinished(); });
}

// Asks for the tile, as a frame drawn does; when that sends a fetch, waits until the fetch has
// ended and what it brought is decoded. False when no fetch went out.
bool fetchWentOutAndEnded(TileLoader& loader, const TileKey& key) {
    loader.tile(key);
    const bool ended = lastFetchEnded(loader);
    // The body has arrived but its decode may still be queued; finishing the decodes lets the next
    // ask see the result.
    finishPictureDecodes();
    return ended;
}

struct TileFailureCase {
    const char* name;
    devserver::Fault fault;
    bool askedForAgainOnArrival;
    // Requests for the tile the service sees: Qt resends a GET once by itself when its connection drops.
    int requests;
};

void PrintTo(const TileFailureCase& failure, std::ostream* os) {
    *os << failure.name;
}

// A tile's error reply whose body came in chunks that brought nothing.
devserver::Fault emptyInChunks(int status) {
    // An empty chunk size ends the chunked body at once, so the error reply has no body.
    return {.status = status, .body = QByteArray(), .pathPrefix = "/tiles/", .chunkSize = ""};
}

class TileFailureTest : public TileLoaderTest, public testing::WithParamInterface<TileFailureCase> {};

// Another tile that arrives says the service answers again: a tile that failed for want of it is
// asked for again at once, one that failed on its own only when its retry is due.
TEST_P(TileFailureTest, ATileIsAskedForAgainOnAnothersArrivalOnlyWhenTheServiceFailedIt) {
    const TileKey oslo{6, 33, 18};
    const TileKey east{6, 34, 18};
    foundation::ManualClockScope time;
    server.pushFault(GetParam().fault);
    TileLoader loader(TileUrlTemplate::fromBundle(), "5775", 0, nullptr);
    // The first ask fails and the second sends nothing, because a failed tile waits for its retry.
    ASSERT_TRUE(fetchWentOutAndEnded(loader, oslo));
    EXPECT_FALSE(fetchWentOutAndEnded(loader, oslo));

    // The east tile is fetched and shown, which tells the loader that the service answers again.
    ASSERT_TRUE(fetchWentOutAndEnded(loader, east));
    EXPECT_FALSE(loader.tile(east).isNull());
    // Only failures caused by the service (503, a dropped connection) are asked for again on
    // another tile's arrival. Failures of the tile itself (404, an unusable image) wait for their
    // retry.
    EXPECT_EQ(fetchWentOutAndEnded(loader, oslo), GetParam().askedForAgainOnArrival);

    time.clock.advance(TileLoader::kRetryAfterMs);
    // After the retry wait, the cases not already retried fetch now. Either way oslo ends up
    // shown.
    EXPECT_EQ(fetchWentOutAndEnded(loader, oslo), !GetParam().askedForAgainOnArrival);
    EXPECT_FALSE(loader.tile(oslo).isNull());
    EXPECT_EQ(server.requestCount("/tiles/5775/0/6/33/18.png"), GetParam().requests);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, TileFailureTest,
    testing::Values(
        TileFailureCase{"ServiceError", {.status = 503, .pathPrefix = "/tiles/"}, true, 2},
        TileFailureCase{"NoConnection", {.dropConnection = true, .pathPrefix = "/tiles/"}, true, 3},
        TileFailureCase{"ServiceErrorInEmptyChunks", emptyInChunks(503), true, 2},
        TileFailureCase{"NotFound", {.status = 404, .pathPrefix = "/tiles/"}, false, 2},
        TileFailureCase{"NotFoundInEmptyChunks", emptyInChunks(404), false, 2},
        TileFailureCase{"NotAnImage", {.body = "not an image", .pathPrefix = "/tiles/"}, false, 2},
        TileFailureCase{"CutShort", cutAfterAGoodChunk(aerialPhotoTile(), "/tiles/"), false, 2},
        TileFailureCase{"BmpCutShort", cutAfterAGoodChunk(encodedImage(kTileSize, "BMP"), "/tiles/"), false,
                        2},
        TileFailureCase{"HostileBmp", {.body = hostileBmp(), .pathPrefix = "/tiles/"}, false, 2},
        TileFailureCase{"Png8000By4000", {.body = honestLargePng(), .pathPrefix = "/tiles/"}, false, 2},
        TileFailureCase{
            "OfDoubleSize", {.body = encodedImage(2 * kTileSize, "PNG"), .pathPrefix = "/tiles/"}, false, 2},
        TileFailureCase{"JpegOfOneScanTooMany",
                        {.body = progressiveJpegOfScans(kTileSize, ui::ImageDecoder::kMostJpegScans + 1),
                         .pathPrefix = "/tiles/"},
                        false,
                        2}),
    [](const testing::TestParamInfo<TileFailureCase>& info) { return std::string(info.param.name); });

struct DecodedTileCase {
    const char* name;
    bool stored;
};

void PrintTo(const DecodedTileCase& decoded, std::ostream* os) {
    *os << decoded.name;
}

class DecodedTileTest : public TileLoaderTest, public testing::WithParamInterface<DecodedTileCase> {};

// While the pool of picture decodes is held, a tile that came or was stored waits for it.
TEST_P(DecodedTileTest, IsDecodedOffTheGuiThread) {
    const TileKey oslo{6, 33, 18};
    if (GetParam().stored) {
        // Stored as a JPEG, so no fetch is needed and the decode still goes through the pool.
        ASSERT_TRUE(TileCache(TileLoader::cachePath("5775", 0), "5775").store(oslo, aerialPhotoTile()));
    }
    TileLoader loader(TileUrlTemplate::fromBundle(), "5775", 0, nullptr);
    bool arrived = false;
    QObject::connect(&loader, &TileLoader::tileArrived, &loader, [&arrived] { arrived = true; });
    // Holding the pool stops every picture decode, so the tile stays null and tileArrived does not
    // fire even after its bytes are at hand.
    HeldThreadPool held(ui::ImageDecoder::backgroundQueue());
    EXPECT_TRUE(loader.tile(oslo).isNull());
    // A stored tile needs no fetch, so there is no transfer to wait for.
    EXPECT_EQ(lastFetchEnded(loader), !GetParam().stored);
    processEventsFor(50);
    EXPECT_TRUE(loader.tile(oslo).isNull());
    EXPECT_FALSE(arrived);

    held.release();
    ASSERT_TRUE(processEventsUntil([&arrived] { return arrived; }));
    EXPECT_EQ(loader.tile(oslo).size(), kTileSize);
    // The stored case sends no request at all.
    EXPECT_EQ(server.requestCount("/tiles/"), GetParam().stored ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Tiles, DecodedTileTest,
                         testing::Values(DecodedTileCase{"Fetched", false}, DecodedTileCase{"Stored", true}),
                         [](const testing::TestParamInfo<DecodedTileCase>& info) {
                             return std::string(info.param.name);
                         });

// A map drawn all the while the service is down asks again after each wait, the waits doubling up
// to a limit; once the service is back the next retry brings the tile.
TEST_F(TileLoaderTest, RetriesAgainstAServiceThatStaysDownComeEverLessOftenUpToALimit) {
    const TileKey oslo{6, 33, 18};
    foundation::ManualClockScope time;
    server.setDown(true);
    TileLoader loader(TileUrlTemplate::fromBundle(), "5775", 0, nullptr);
    int retries = 0;
    // failedTilesDue fires each time a failed tile's retry comes due.
    QObject::connect(&loader, &TileLoader::failedTilesDue, &loader, [&retries] { ++retries; });
    ASSERT_TRUE(fetchWentOutAndEnded(loader, oslo));

    int expectedRetries = 0;
    // The waits double from 10 s to 20 s to 40 s, then hold at 60 s. Just before each due time
    // nothing goes out; at it, one signal fires and one fetch is sent.
    for (const qint64 wait : {10'000, 20'000, 40'000, 60'000, 60'000}) {
        time.clock.advance(wait - 1);
        EXPECT_FALSE(fetchWentOutAndEnded(loader, oslo)) << wait;
        EXPECT_EQ(retries, expectedRetries) << wait;
        time.clock.advance(1);
        EXPECT_EQ(retries, ++expectedRetries) << wait;
        ASSERT_TRUE(fetchWentOutAndEnded(loader, oslo)) << wait;
    }

    server.setDown(false);
    // After kLongestRetryAfterMs the pending retry is due whatever the current wait.
    time.clock.advance(TileLoader::kLongestRetryAfterMs);
    ASSERT_TRUE(fetchWentOutAndEnded(loader, oslo));
    EXPECT_FALSE(loader.tile(oslo).isNull());
}

TEST_F(TileLoaderTest, AStalledTileIsAskedForAgainOnceItsFetchTimedOut) {
    const TileKey oslo{6, 33, 18};
    foundation::ManualClockScope time;
    // The headers are held for ten minutes, longer than the header timeout.
    server.pushFault(devserver::Fault{.headerDelayMs = 600'000, .pathPrefix = "/tiles/"});
    TileLoader loader(TileUrlTemplate::fromBundle(), "5775", 0, nullptr);
    EXPECT_TRUE(loader.tile(oslo).isNull());
    ASSERT_TRUE(processEventsUntil([this] { return server.requestCount("/tiles/") == 1; }));
    // The fetch is still pending, so asking again sends nothing.
    EXPECT_TRUE(loader.tile(oslo).isNull());
    processEventsFor(50);
    EXPECT_EQ(server.requestCount("/tiles/"), 1);

    // The header timeout ends the stalled fetch; after kRetryAfterMs more the tile is due again.
    time.clock.advance(foundation::TransferLimits::defaults().headerTimeoutMs);
    processEventsFor(50);
    time.clock.advance(TileLoader::kRetryAfterMs);
    bool arrived = false;
    QObject::connect(&loader, &TileLoader::tileArrived, &loader, [&arrived] { arrived = true; });
    EXPECT_TRUE(loader.tile(oslo).isNull());
    ASSERT_TRUE(processEventsUntil([&arrived] { return arrived; }));
    EXPECT_FALSE(loader.tile(oslo).isNull());
    EXPECT_EQ(server.requestCount("/tiles/"), 2);
}

TEST(FloodedTileLoaderTest, ATileFloodIsCutOffHavingTakenLittleMoreThanTheCap) {
    constexpr qint64 cap = 1024 * 1024;
    // The 1 MiB cap applies only within this scope.
    const foundation::TransferLimitsScope limits(foundation::TransferLimits{.maxBodyBytes = cap});
    TestEnvironment environment;
    FloodServer flood;
    environment.useBundleWithConstants(
        {{QString(TileUrlTemplate::kConstantsKey),
          flood.baseUrl().toString() + "tiles/{source}/{style}/{z}/{x}/{y}.png"}});
    TileLoader loader(TileUrlTemplate::fromBundle(), "5775", 0, nullptr);
    const TileKey oslo{6, 33, 18};
    EXPECT_TRUE(loader.tile(oslo).isNull());
    ASSERT_TRUE(flood.floodWhileTheClientIsBusy());

    ASSERT_TRUE(flood.waitUntilRepliesEnd());
    EXPECT_LE(flood.bodyBytesTaken(), cap + FloodServer::kMostTakenPastTheCap);
    // A body cut off at the cap leaves no tile.
    EXPECT_TRUE(loader.tile(oslo).isNull());
}

// Draws the map as a frame does, then waits until every tile fetch that sent has ended and its tile is
// decoded; what the map shows then.
QImage shownOnceTheFetchesEnded(MapView& view) {
    // The first grab asks for the visible tiles; the second shows what they brought.
    view.grab();
    processEventsUntil([&view] { return transfersFinished(view); });
    finishPictureDecodes();
    return view.grab().toImage();
}

// Qt takes a chunk size it cannot read after good chunks for the end of the body, so a tile arrives
// cut short with no error. The map shows nothing of it, not its upper part over grey, and it is not
// kept; as the tile's own failure it is asked for again once its retry is due.
TEST_F(TileLoaderTest, TheMapShowsNothingOfATileCutShortAndKeepsNothingOfIt) {
    const TileKey oslo{6, 33, 18};
    foundation::ManualClockScope time;
    server.pushFault(cutAfterAGoodChunk(aerialPhotoTile(), "/tiles/5775/0/6/33/18.png"));
    MapView view(QRectF(0, 0, 200, 200));
    view.setMapContext(MapContext{0, Coordinate{59.913936, 10.752258}, 6.0});
    view.setTileSource("5775");
    // Oslo's tile spans the view's left 123 points and top 197 points; these show rows of its upper
    // half, which came, and the tile east of it.
    const QPoint inOslosTile(60, 40);
    const QPoint inTheTileEastOfIt(150, 40);

    QImage shown = shownOnceTheFetchesEnded(view);
    // The cut-short tile is not drawn, so the background shows there, while the neighbouring tile
    // is drawn.
    EXPECT_EQ(shown.pixelColor(inOslosTile), view.backgroundColor());
    EXPECT_NE(shown.pixelColor(inTheTileEastOfIt), view.backgroundColor());
    EXPECT_FALSE(TileCache(TileLoader::cachePath("5775", 0), "5775").tile(oslo).has_value());

    // Once the retry is due, the second request brings the whole tile, which is shown and kept.
    time.clock.advance(TileLoader::kRetryAfterMs);
    shown = shownOnceTheFetchesEnded(view);
    EXPECT_NE(shown.pixelColor(inOslosTile), view.backgroundColor());
    EXPECT_EQ(server.requestCount("/tiles/5775/0/6/33/18.png"), 2);
    EXPECT_TRUE(TileCache(TileLoader::cachePath("5775", 0), "5775").tile(oslo).has_value());
}

TEST_F(TileLoaderTest, TheMapAsksForTheTilesItShows) {
    MapView view(QRectF(0, 0, 200, 200));
    view.setMapContext(MapContext{0, Coordinate{59.913936, 10.752258}, 6.0});
    view.setTileSource("5775");
    view.grab();
    // The test waits for four requests, then checks that exactly four went out, one per path.
    processEventsUntil([&] { return server.requestCount("/tiles/") >= 4; });
    // At zoom level 6 Oslo lies in column 33 (0.91 across it) and row 18 (0.62 down it); the view
    // spans 0.39 tiles on each side of it.
    for (const char* path : {"/tiles/5775/0/6/33/18.png", "/tiles/5775/0/6/34/18.png",
                             "/tiles/5775/0/6/33/19.png", "/tiles/5775/0/6/34/19.png"}) {
        EXPECT_EQ(server.requestCount(path), 1) << path;
    }
    EXPECT_EQ(server.requestCount("/tiles/"), 4);
}

} // namespace
