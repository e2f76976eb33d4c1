#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include "FailingCall.h"
#include "platform/foundation/FileSystem.h"
#include "support/FileSizeLimit.h"
#include "support/KilledWrite.h"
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

// A writer killed mid-save leaves its temporary file beside the file it was to replace. Its writer
// removes those of its own files, and no other file, whatever its name: a person's copy beside the
// file stays, also one named as earlier versions named their temporary files.
TEST(FileSystemTest, OnlyWhatKilledWritesOfTheNamedFilesLeftIsRemoved) {
    const QTemporaryDir documents;
    const QDir folder(documents.path());
    folder.mkpath(QStringLiteral("data-cache"));
    for (const char* file :
         {"data-cache/0cc175b9c0f1b6a831c399e269772661", "data-cache/0cc175b9c0f1b6a831c399e269772661.aside",
          "data-cache/0cc175b9c0f1b6a831c399e26977266.qWeRtY", "data-cache/x.Ximage", "history.plist",
          "history.plist.AbCdE1", "history.plist.AbCdEf", "history.plist.AbCdEfG", "history.plist.aside",
          "history.plist.aside-2", "history.plist.backup", "keepme.sqlite", "map-tiles-osm-0.mbtiles",
          "map-tiles-osm-0.mbtiles-wal"})
        writeFileBytes(folder.filePath(QLatin1String(file)), "bytes");
    for (const char* otherFile : {"data-cache/x", "historyXplist", "old-history.plist"})
        ASSERT_NO_FATAL_FAILURE(killAWriteMidway(folder.filePath(QLatin1String(otherFile))));
    const QStringList kept = filesBelow(folder.path());
    for (const char* namedFile : {"data-cache/92eb5ffee6ae2fec3ad71c777531578f", "history.plist"})
        ASSERT_NO_FATAL_FAILURE(killAWriteMidway(folder.filePath(QLatin1String(namedFile))));
    ASSERT_EQ(filesBelow(folder.path()).size(), kept.size() + 2);

    FileSystem::removeInterruptedWrites(folder.filePath(QStringLiteral("history.plist")));
    FileSystem::removeInterruptedWrites(folder.filePath(QStringLiteral("data-cache")),
                                        QStringLiteral("[0-9a-f]{32}"));

    EXPECT_EQ(filesBelow(folder.path()), kept);
}

// A file damaged again does not take the place of one moved aside before: each goes under a name of its
// own, its companions with it; once ten are kept, the latest is replaced, never the first.
TEST(FileSystemTest, WhatWasMovedAsideBeforeIsKept) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tiles.mbtiles"));
    const auto asideName = [](int number) {
        return QStringLiteral("tiles.mbtiles.aside") +
               (number == 1 ? QString() : QStringLiteral("-%1").arg(number));
    };
    const int moves = FileSystem::kMaximumMovedAside + 2;
    for (int move = 1; move <= moves; ++move) {
        writeFileBytes(path, "damaged " + QByteArray::number(move));
        writeFileBytes(path + QStringLiteral("-wal"), "log " + QByteArray::number(move));
        const FileSystem::MovedAside aside = FileSystem::moveAside(path, {QStringLiteral("-wal")});
        EXPECT_EQ(aside.path, folder.filePath(asideName(qMin(move, FileSystem::kMaximumMovedAside))));
        EXPECT_EQ(aside.failure, QString());
    }

    QStringList kept;
    for (int number = 1; number <= FileSystem::kMaximumMovedAside; ++number) {
        const QByteArray move = QByteArray::number(number == FileSystem::kMaximumMovedAside ? moves : number);
        EXPECT_EQ(fileBytes(folder.filePath(asideName(number))), "damaged " + move);
        EXPECT_EQ(fileBytes(folder.filePath(asideName(number) + QStringLiteral("-wal"))), "log " + move);
        kept << asideName(number) << asideName(number) + QStringLiteral("-wal");
    }
    kept.sort();
    EXPECT_EQ(filesBelow(folder.path()), kept);
}

// A file that cannot be moved aside stays, and the failure names it and the cause.
TEST(FileSystemTest, AFileThatCannotBeMovedAsideStays) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("defaults.plist"));
    writeFileBytes(path, "damaged");
    FileSystem::MovedAside aside;
    {
        const UnprivilegedUser user(folder.path());
        if (!user.inForce())
            GTEST_SKIP() << "no unprivileged user";
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0500), 0);
        aside = FileSystem::moveAside(path);
        ::chmod(QFile::encodeName(folder.path()).constData(), 0700);
    }

    EXPECT_EQ(aside.path, QString());
    EXPECT_EQ(aside.failure, path + QStringLiteral(": Permission denied"));
    EXPECT_EQ(filesBelow(folder.path()), QStringList{QStringLiteral("defaults.plist")});
}

// Where the file cannot be moved aside (the name it would take is a folder that holds a file, which is
// not the app's to remove), its journal stays beside it: a database is never parted from its journal.
TEST(FileSystemTest, TheCompanionsStayWithAFileThatCannotBeMovedAside) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tiles.mbtiles"));
    for (int number = 2; number < FileSystem::kMaximumMovedAside; ++number)
        writeFileBytes(path + QStringLiteral(".aside-%1").arg(number), "earlier");
    writeFileBytes(path + QStringLiteral(".aside"), "earlier");
    const QString lastAside = path + QStringLiteral(".aside-%1").arg(FileSystem::kMaximumMovedAside);
    QDir().mkpath(lastAside);
    writeFileBytes(lastAside + QStringLiteral("/kept"), "someone's");
    writeFileBytes(path, "database");
    writeFileBytes(path + QStringLiteral("-wal"), "journal");
    const QStringList before = filesBelow(folder.path());

    const FileSystem::MovedAside aside = FileSystem::moveAside(path, {QStringLiteral("-wal")});

    EXPECT_EQ(aside.path, QString());
    EXPECT_EQ(aside.failure, path + QStringLiteral(": Is a directory"));
    EXPECT_EQ(filesBelow(folder.path()), before);
    EXPECT_EQ(fileBytes(path), QByteArray("database"));
    EXPECT_EQ(fileBytes(path + QStringLiteral("-wal")), QByteArray("journal"));
}

// After a write that failed: the file as the case expects it (none where it expects none), nothing
// beside it, and one log line naming the file, the step that failed and its cause.
void expectTheFileLeft(const QTemporaryDir& folder, const QString& path,
                       const std::optional<QByteArray>& left, const LogCapture& log, const QString& failure) {
    EXPECT_EQ(QFile::exists(path), left.has_value());
    EXPECT_EQ(fileBytes(path), left.value_or(QByteArray()));
    EXPECT_EQ(filesBelow(folder.path()), left ? QStringList{QFileInfo(path).fileName()} : QStringList());
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.text().contains(path)) << log.text().toStdString();
    EXPECT_TRUE(log.text().contains(failure)) << log.text().toStdString();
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
    ASSERT_NO_FATAL_FAILURE(expectTheFileLeft(folder, path, c.before, log,
                                              QStringLiteral("writing the temporary file: File too large")));
}

INSTANTIATE_TEST_SUITE_P(
    Disks, FileSystemFailedWriteTest,
    testing::Values(FailedWriteCase{"NoRoomAtAll", QByteArray("old bytes"), 0, 100},
                    FailedWriteCase{"RoomForPart", QByteArray("old bytes"), 10, 100},
                    FailedWriteCase{"RoomForPartOfALargeWrite", QByteArray("old bytes"), 10, 64 * 1024},
                    FailedWriteCase{"RoomForPartAndNoFileBefore", std::nullopt, 10, 100}),
    [](const testing::TestParamInfo<FailedWriteCase>& info) { return std::string(info.param.name); });

struct FailedStepCase {
    const char* name;
    std::optional<QByteArray> before; // none: no file
    FailingCall::Call call;
    // The file is another user's (in a folder the writer may change), so no link to it is kept.
    bool othersFile;
    std::optional<QByteArray> left; // none: no file
    const char* failure;
};

class FileSystemFailedStepTest : public testing::TestWithParam<FailedStepCase> {};

// A step of the write fails: no temporary file is left and the step and its cause are logged. The old
// file stays where a step before the rename failed, and is put back where only the folder's sync did;
// where no link to it could be kept for that, the new file, synced already, stays: never neither.
TEST_P(FileSystemFailedStepTest, LeavesTheOldFileOrTheNewAndLogsTheStep) {
    const FailedStepCase& c = GetParam();
    if (c.othersFile && geteuid() != 0)
        GTEST_SKIP() << "needs root to hand the file to another user";
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("defaults.plist"));
    if (c.before)
        writeFileBytes(path, *c.before);
    if (c.othersFile) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
    const LogCapture log;
    bool written = true;
    {
        const FailingCall failing(c.call);
        written = FileSystem::writeAtomically(path, QByteArray("new bytes"));
    }

    EXPECT_FALSE(written);
    ASSERT_NO_FATAL_FAILURE(expectTheFileLeft(folder, path, c.left, log, QString::fromUtf8(c.failure)));

    EXPECT_TRUE(FileSystem::writeAtomically(path, QByteArray("new bytes")));
    EXPECT_EQ(fileBytes(path), QByteArray("new bytes"));
}

const QByteArray kOld("old bytes");
const QByteArray kNew("new bytes");
constexpr const char* kFileSync = "syncing the temporary file: Input/output error";
constexpr const char* kFolderSync = "syncing the folder: Input/output error";
using Call = FailingCall::Call;

INSTANTIATE_TEST_SUITE_P(
    Steps, FileSystemFailedStepTest,
    testing::Values(
        FailedStepCase{"FileSync", kOld, Call::FileDataSync, false, kOld, kFileSync},
        FailedStepCase{"FileSyncAndNoFileBefore", std::nullopt, Call::FileDataSync, false, std::nullopt,
                       kFileSync},
        FailedStepCase{"FolderSync", kOld, Call::FolderSync, false, kOld, kFolderSync},
        FailedStepCase{"FolderSyncAndNoFileBefore", std::nullopt, Call::FolderSync, false, kNew, kFolderSync},
        FailedStepCase{"FolderSyncOfAnotherUsersFile", kOld, Call::FolderSync, true, kNew, kFolderSync},
        FailedStepCase{"FolderSyncWithoutHardLinks", kOld, Call::FolderSyncWithoutHardLinks, false, kNew,
                       kFolderSync},
        FailedStepCase{"FileMode", kOld, Call::FileMode, false, kOld,
                       "giving the temporary file the file's permissions: Operation not permitted"}),
    [](const testing::TestParamInfo<FailedStepCase>& info) { return std::string(info.param.name); });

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
    EXPECT_TRUE(log.text().contains(
        QStringLiteral("renaming the temporary file over the file: Operation not permitted")))
        << log.text().toStdString();
}
