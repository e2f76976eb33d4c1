#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include "FailingSync.h"
#include "platform/foundation/FileSystem.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/UnprivilegedUser.h"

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

// After a write that failed: the file as it was before (none where there was none), nothing beside it,
// and one log line naming the file and the cause.
void expectTheFileAsItWas(const QTemporaryDir& folder, const QString& path,
                          const std::optional<QByteArray>& before, const LogCapture& log,
                          const QString& cause) {
    EXPECT_EQ(QFile::exists(path), before.has_value());
    EXPECT_EQ(fileBytes(path), before.value_or(QByteArray()));
    EXPECT_EQ(filesBelow(folder.path()), before ? QStringList{QFileInfo(path).fileName()} : QStringList());
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.text().contains(path)) << log.text().toStdString();
    EXPECT_TRUE(log.text().contains(cause)) << log.text().toStdString();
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
    ASSERT_NO_FATAL_FAILURE(
        expectTheFileAsItWas(folder, path, c.before, log, QStringLiteral("File too large")));
}

INSTANTIATE_TEST_SUITE_P(
    Disks, FileSystemFailedWriteTest,
    testing::Values(FailedWriteCase{"NoRoomAtAll", QByteArray("old bytes"), 0, 100},
                    FailedWriteCase{"RoomForPart", QByteArray("old bytes"), 10, 100},
                    FailedWriteCase{"RoomForPartOfALargeWrite", QByteArray("old bytes"), 10, 64 * 1024},
                    FailedWriteCase{"RoomForPartAndNoFileBefore", std::nullopt, 10, 100}),
    [](const testing::TestParamInfo<FailedWriteCase>& info) { return std::string(info.param.name); });

struct FailedSyncCase {
    const char* name;
    std::optional<QByteArray> before; // none: no file
    FailingSync::Call call;
};

class FileSystemFailedSyncTest : public testing::TestWithParam<FailedSyncCase> {};

// A disk that tells of a lost write only when it is synced: the file's sync before the rename, or the
// folder's after it. The file stays as it was (where only the folder failed, the old one is put back),
// no temporary file is left, and the cause is logged.
TEST_P(FileSystemFailedSyncTest, LeavesTheFileAsItWasAndLogsTheCause) {
    const FailedSyncCase& c = GetParam();
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("defaults.plist"));
    if (c.before)
        writeFileBytes(path, *c.before);
    const LogCapture log;
    bool written = true;
    {
        const FailingSync sync(c.call);
        written = FileSystem::writeAtomically(path, QByteArray("new bytes"));
    }

    EXPECT_FALSE(written);
    ASSERT_NO_FATAL_FAILURE(
        expectTheFileAsItWas(folder, path, c.before, log, QStringLiteral("Input/output error")));

    EXPECT_TRUE(FileSystem::writeAtomically(path, QByteArray("new bytes")));
    EXPECT_EQ(fileBytes(path), QByteArray("new bytes"));
}

INSTANTIATE_TEST_SUITE_P(
    Syncs, FileSystemFailedSyncTest,
    testing::Values(FailedSyncCase{"FileSync", QByteArray("old bytes"), FailingSync::Call::FileData},
                    FailedSyncCase{"FileSyncAndNoFileBefore", std::nullopt, FailingSync::Call::FileData},
                    FailedSyncCase{"FolderSync", QByteArray("old bytes"), FailingSync::Call::Folder},
                    FailedSyncCase{"FolderSyncAndNoFileBefore", std::nullopt, FailingSync::Call::Folder}),
    [](const testing::TestParamInfo<FailedSyncCase>& info) { return std::string(info.param.name); });

// Where only the rename fails (a folder that lets anyone add files but only a file's owner replace it),
// the log names why.
TEST(FileSystemTest, ARenameThatFailsKeepsTheFileAndNamesTheCause) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to hand the file to another user";
    const QTemporaryDir shared;
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    const QString path = shared.filePath(QStringLiteral("history.plist"));
    writeFileBytes(path, "old bytes");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    const QTemporaryDir own;
    const LogCapture log;
    bool written = true;
    {
        const UnprivilegedUser user(own.path());
        if (!user.inForce())
            GTEST_SKIP() << "no unprivileged user";
        written = FileSystem::writeAtomically(path, QByteArray("new bytes"));
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(fileBytes(path), QByteArray("old bytes"));
    EXPECT_EQ(filesBelow(shared.path()), QStringList{QStringLiteral("history.plist")});
    EXPECT_TRUE(log.text().contains(QStringLiteral("Operation not permitted"))) << log.text().toStdString();
}
