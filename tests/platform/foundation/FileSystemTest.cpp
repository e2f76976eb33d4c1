#include <gtest/gtest.h>

#include <optional>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include "platform/foundation/FileSystem.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

using foundation::FileSystem;

namespace {

// Every file below the folder, by its path inside it.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace

// Where the file system offers no unnamed temporary files, an atomic write goes to "<name>.XXXXXX"
// (six random letters) beside the file, and a writer killed mid-save leaves that behind. Its writer
// removes those of its own files, and no other file, whatever its name.
TEST(FileSystemTest, OnlyTheTemporaryFilesOfTheNamedFilesAreRemoved) {
    const QTemporaryDir documents;
    const QDir folder(documents.path());
    folder.mkpath(QStringLiteral("data-cache"));
    const QStringList kept{QStringLiteral("data-cache/0cc175b9c0f1b6a831c399e26977266.qWeRtY"),
                           QStringLiteral("data-cache/0cc175b9c0f1b6a831c399e269772661"),
                           QStringLiteral("data-cache/0cc175b9c0f1b6a831c399e269772661.aside"),
                           QStringLiteral("data-cache/x.Ximage"),
                           QStringLiteral("history.plist"),
                           QStringLiteral("history.plist.AbCdE1"),
                           QStringLiteral("history.plist.AbCdEfG"),
                           QStringLiteral("history.plist.aside"),
                           QStringLiteral("history.plist.aside-2"),
                           QStringLiteral("historyXplist.AbCdEf"),
                           QStringLiteral("keepme.sqlite"),
                           QStringLiteral("map-tiles-osm-0.mbtiles"),
                           QStringLiteral("map-tiles-osm-0.mbtiles-wal"),
                           QStringLiteral("old-history.plist.AbCdEf")};
    const QStringList interrupted{QStringLiteral("data-cache/92eb5ffee6ae2fec3ad71c777531578f.qWeRtY"),
                                  QStringLiteral("history.plist.AbCdEf"),
                                  QStringLiteral("history.plist.zzzZZZ")};
    for (const QString& file : kept + interrupted)
        writeFileBytes(folder.filePath(file), "bytes");

    FileSystem::removeInterruptedWrites(folder.filePath(QStringLiteral("history.plist")));
    FileSystem::removeInterruptedWrites(folder.filePath(QStringLiteral("data-cache")),
                                        QStringLiteral("[0-9a-f]{32}"));

    EXPECT_EQ(filesBelow(folder.path()), kept);
}

struct FailedWriteCase {
    const char* name;
    std::optional<QByteArray> before; // none: no file
    qint64 roomLeft;
    qsizetype written;
};

class FileSystemFailedWriteTest : public testing::TestWithParam<FailedWriteCase> {};

// A disk with too little room takes none or only part of the new bytes: the file stays as it was, no
// temporary file is left, and the cause is logged once.
TEST_P(FileSystemFailedWriteTest, LeavesTheFileAsItWasAndLogsTheCause) {
    const FailedWriteCase& c = GetParam();
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.plist"));
    if (c.before)
        writeFileBytes(path, *c.before);
    const LogCapture log;
    bool written = true;
    {
        const FileSizeLimit disk(c.roomLeft);
        written = FileSystem::writeAtomically(path, QByteArray(c.written, 'n'));
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(QFile::exists(path), c.before.has_value());
    EXPECT_EQ(fileBytes(path), c.before.value_or(QByteArray()));
    EXPECT_EQ(filesBelow(folder.path()),
              c.before ? QStringList{QStringLiteral("history.plist")} : QStringList());
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.text().contains(path)) << log.text().toStdString();
    EXPECT_TRUE(log.text().contains(QStringLiteral("File too large"))) << log.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Disks, FileSystemFailedWriteTest,
    testing::Values(FailedWriteCase{"NoRoomAtAll", QByteArray("old bytes"), 0, 100},
                    FailedWriteCase{"RoomForPart", QByteArray("old bytes"), 10, 100},
                    FailedWriteCase{"RoomForPartOfALargeWrite", QByteArray("old bytes"), 10, 64 * 1024},
                    FailedWriteCase{"RoomForPartAndNoFileBefore", std::nullopt, 10, 100}),
    [](const testing::TestParamInfo<FailedWriteCase>& info) { return std::string(info.param.name); });
