#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/foundation/StoredFile.h"
#include "support/DescriptorLimit.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/UnprivilegedUser.h"

using foundation::StoredFile;

namespace {

constexpr qint64 kBound = 1024;

class StoredFileTest : public testing::Test {
protected:
    QString path() const { return m_folder.filePath(QStringLiteral("store")); }
    QString asidePath() const { return path() + QStringLiteral(".aside"); }
    StoredFile file() const { return StoredFile(path(), kBound, QStringLiteral("Test file")); }

    QTemporaryDir m_folder;
};

struct InPlaceCase {
    const char* name;
    // Puts something in the file's place.
    std::function<void(const QString& path)> make;
    bool read;
    const char* logged; // empty: nothing
};

class StoredFileInPlaceTest : public StoredFileTest, public testing::WithParamInterface<InPlaceCase> {};

void writeBytes(const QString& path, qint64 size) {
    writeFileBytes(path, QByteArray(size, 'x'));
}

} // namespace

// What cannot be read for what it is goes aside whole, with a line that says why, and the store starts
// from nothing; a device is not read without end nor a pipe waited on.
TEST_P(StoredFileInPlaceTest, IsReadOrMovedAsideWithTheReason) {
    const InPlaceCase& c = GetParam();
    if (c.make)
        c.make(path());
    const QFileInfo before(path());
    const LogCapture log;
    StoredFile stored = file();
    const std::optional<QByteArray> bytes = stored.read();

    ASSERT_TRUE(bytes.has_value());
    EXPECT_FALSE(stored.lastReadFailed());
    EXPECT_EQ(bytes->size(), c.read ? before.size() : 0);
    const bool movedAside = *c.logged != '\0';
    EXPECT_EQ(QFileInfo(asidePath()).exists() || QFileInfo(asidePath()).isSymLink(), movedAside);
    EXPECT_TRUE(log.text().contains(QString::fromUtf8(c.logged))) << log.text().toStdString();
    EXPECT_EQ(log.lines().size(), movedAside ? 1 : 0) << log.text().toStdString();

    EXPECT_TRUE(stored.write("new"));
    EXPECT_EQ(fileBytes(path()), QByteArray("new"));
}

INSTANTIATE_TEST_SUITE_P(
    Things, StoredFileInPlaceTest,
    testing::Values(
        InPlaceCase{"Nothing", nullptr, false, ""},
        InPlaceCase{"AnEmptyFile", [](const QString& path) { writeBytes(path, 0); }, false, ""},
        InPlaceCase{"AFileAtTheBound", [](const QString& path) { writeBytes(path, kBound); }, true, ""},
        InPlaceCase{"AFilePastTheBound", [](const QString& path) { writeBytes(path, kBound + 1); }, false,
                    "Test file is too large (more than 1024 bytes), moved aside"},
        InPlaceCase{"AFolder", [](const QString& path) { QDir().mkpath(path + QStringLiteral("/inside")); },
                    false, "Test file is a folder, moved aside"},
        InPlaceCase{"ALinkToADeviceWithoutEnd",
                    [](const QString& path) { QFile::link(QStringLiteral("/dev/zero"), path); }, false,
                    "Test file is not a regular file, moved aside"},
        InPlaceCase{"APipe", [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
                    false, "Test file is not a regular file, moved aside"}),
    [](const testing::TestParamInfo<InPlaceCase>& info) { return std::string(info.param.name); });

// No descriptor left: the file stays where it is, and nothing is written over it until a read succeeds.
TEST_F(StoredFileTest, AReadThatFailsLeavesTheFileAndRefusesWritesUntilAReadSucceeds) {
    DescriptorLimit::expectInAProcessOfItsOwn([this] {
        writeFileBytes(path(), "stored");
        StoredFile stored = file();
        const LogCapture log;
        {
            const DescriptorLimit noDescriptors;
            EXPECT_FALSE(stored.read().has_value());
        }
        EXPECT_TRUE(stored.lastReadFailed());
        EXPECT_TRUE(log.text().contains(QStringLiteral("Too many open files"))) << log.text().toStdString();
        EXPECT_FALSE(stored.write("new"));
        EXPECT_EQ(fileBytes(path()), QByteArray("stored"));
        EXPECT_FALSE(QFile::exists(asidePath()));

        EXPECT_EQ(stored.read(), QByteArray("stored"));
        EXPECT_TRUE(stored.write("new"));
        EXPECT_EQ(fileBytes(path()), QByteArray("new"));
    });
}

// The store sets aside what it cannot make sense of, keeping what an earlier move put aside, and the
// log says where it went.
TEST_F(StoredFileTest, TheStoreSetsAsideBytesItCannotMakeSenseOf) {
    writeFileBytes(asidePath(), "damaged earlier");
    writeFileBytes(path(), "damaged");
    StoredFile stored = file();
    ASSERT_EQ(stored.read(), QByteArray("damaged"));
    const LogCapture log;

    EXPECT_TRUE(stored.setAside(QStringLiteral("is not a list")));
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(fileBytes(asidePath()), QByteArray("damaged earlier"));
    EXPECT_EQ(fileBytes(asidePath() + QStringLiteral("-2")), QByteArray("damaged"));
    EXPECT_TRUE(
        log.text().contains(QStringLiteral("Test file is not a list, moved aside to %1-2").arg(asidePath())))
        << log.text().toStdString();
    EXPECT_TRUE(stored.write("new"));
}

struct UnopenableCase {
    const char* name;
    // Where the file lies, inside the test's folder.
    const char* file;
    // Makes the file at the path one the unprivileged user will not be let open; the file's owner,
    // unless it lies in a folder of its own, becomes that user.
    void (*forbid)(const QString& path);
    // The file must be another user's: only root can make it so.
    bool needsRoot;
};

class StoredFileUnopenableTest : public StoredFileTest, public testing::WithParamInterface<UnopenableCase> {};

// A file the app may not open is no damaged file: it stays where it is, nothing is written over it, and
// the log says once what stands in the way and what to do, however often the store meets it.
TEST_P(StoredFileUnopenableTest, IsLeftAsItIsAndLoggedOnce) {
    if (GetParam().needsRoot && geteuid() != 0)
        GTEST_SKIP() << "needs root to keep the file another user's";
    const QString filePath = m_folder.filePath(QString::fromUtf8(GetParam().file));
    QDir().mkpath(QFileInfo(filePath).path());
    writeFileBytes(filePath, "stored");
    GetParam().forbid(filePath);
    const LogCapture log;
    {
        const UnprivilegedUser user(m_folder.path());
        if (!user.inForce())
            GTEST_SKIP() << "no unprivileged user";
        StoredFile stored(filePath, kBound, QStringLiteral("Test file"));
        for (int use = 0; use < 3; ++use) {
            EXPECT_FALSE(stored.read().has_value());
            EXPECT_TRUE(stored.lastReadFailed());
            EXPECT_FALSE(stored.write("new"));
        }
    }

    ::chmod(QFile::encodeName(filePath).constData(), 0600);
    EXPECT_EQ(fileBytes(filePath), QByteArray("stored"));
    EXPECT_EQ(QDir(QFileInfo(filePath).path()).entryList(QDir::Files),
              QStringList{QFileInfo(filePath).fileName()});
    ASSERT_EQ(log.lines().size(), 1) << log.text().toStdString();
    EXPECT_TRUE(log.text().contains(QStringLiteral("Test file cannot be opened (Permission denied)")))
        << log.text().toStdString();
    EXPECT_TRUE(
        log.text().contains(QStringLiteral("Give the user the app runs as the right to read and write it")))
        << log.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StoredFileUnopenableTest,
    testing::Values(
        UnopenableCase{"ItsModeLetsNoOneRead", "store",
                       [](const QString& path) { ::chmod(QFile::encodeName(path).constData(), 0); }, false},
        // As after one run of the app as root: the file and its folder stay root's.
        UnopenableCase{"AnotherUsersPrivateFile", "root/store",
                       [](const QString& path) { ::chmod(QFile::encodeName(path).constData(), 0600); },
                       true}),
    [](const testing::TestParamInfo<UnopenableCase>& info) { return std::string(info.param.name); });

// In a folder that cannot be changed, a damaged file stays, and the log says so once, not at every use.
TEST_F(StoredFileTest, ADamagedFileThatCannotBeMovedAsideIsLoggedOnce) {
    writeFileBytes(path(), "damaged");
    const LogCapture log;
    {
        const UnprivilegedUser user(m_folder.path());
        if (!user.inForce())
            GTEST_SKIP() << "no unprivileged user";
        ASSERT_EQ(::chmod(QFile::encodeName(m_folder.path()).constData(), 0500), 0);
        StoredFile stored = file();
        for (int use = 0; use < 3; ++use) {
            EXPECT_EQ(stored.read(), QByteArray("damaged"));
            EXPECT_FALSE(stored.setAside(QStringLiteral("is not a list")));
            EXPECT_FALSE(stored.write("new"));
        }
        ::chmod(QFile::encodeName(m_folder.path()).constData(), 0700);
    }

    EXPECT_EQ(fileBytes(path()), QByteArray("damaged"));
    ASSERT_EQ(log.lines().size(), 1) << log.text().toStdString();
    EXPECT_TRUE(log.text().contains(QStringLiteral("Test file is not a list, and could not be moved aside")))
        << log.text().toStdString();
    EXPECT_TRUE(log.text().contains(QStringLiteral("Permission denied"))) << log.text().toStdString();
}
