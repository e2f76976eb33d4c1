#include <algorithm>
#include <optional>

#include <sys/mount.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/foundation/ProfileLock.h"
#include "support/LogCapture.h"
#include "support/ReadOnlyMount.h"
#include "support/SmallFileSystem.h"
#include "support/UnprivilegedUser.h"

using foundation::ProfileLock;

namespace {

// Folders under one temporary folder: "link" leads to "data".
struct SharingCase {
    const char* name;
    QStringList running;
    QStringList later;
    bool laterStarts;
};

class ProfileLockTest : public testing::Test {
protected:
    ProfileLockTest() {
        QFile::link(m_root.filePath(QStringLiteral("data")), m_root.filePath(QStringLiteral("link")));
    }

    QStringList folders(const QStringList& names) const {
        QStringList paths;
        for (const QString& name : names)
            paths.append(m_root.filePath(name));
        return paths;
    }

    QTemporaryDir m_root;
};

class ProfileLockSharingTest : public ProfileLockTest, public testing::WithParamInterface<SharingCase> {};

// Where the lock must hold though nothing can be written: the folders exist, then their file system
// turns read-only or full.
enum class Disk { ReadOnly, Full };

class UnwritableProfileLockTest : public ProfileLockTest, public testing::WithParamInterface<Disk> {};

} // namespace

// A start that shares any folder with a running app is kept out, and learns which folder kept it out.
TEST_P(ProfileLockSharingTest, KeepsOutAStartThatSharesAFolder) {
    const SharingCase& c = GetParam();
    ProfileLock running(folders(c.running));
    ASSERT_TRUE(running.tryLock());
    ProfileLock later(folders(c.later));

    EXPECT_EQ(later.tryLock(), c.laterStarts);
    ASSERT_EQ(later.heldElsewhere().has_value(), !c.laterStarts);
    if (!c.laterStarts) {
        const QString key = later.heldElsewhere()->key;
        EXPECT_TRUE(std::any_of(running.folders().begin(), running.folders().end(),
                                [&key](const ProfileLock::Folder& folder) { return folder.key == key; }));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ProfileLockSharingTest,
    testing::Values(SharingCase{"SameProfile", {"config", "data"}, {"config", "data"}, false},
                    SharingCase{"SameConfiguration", {"config", "data"}, {"config", "data2"}, false},
                    SharingCase{"SameData", {"config", "data"}, {"config2", "data"}, false},
                    SharingCase{"SameDataThroughALink", {"config", "data"}, {"config2", "link"}, false},
                    SharingCase{"NothingShared", {"config", "data"}, {"config2", "data2"}, true}),
    [](const testing::TestParamInfo<SharingCase>& info) { return std::string(info.param.name); });

// The folders are made for their locks; one folder named twice, through a link or a bind mount, is one
// lock, taken once. No file is made for it.
TEST_F(ProfileLockTest, MakesTheFoldersAndTakesAFolderNamedTwiceOnce) {
    QDir().mkpath(m_root.filePath(QStringLiteral("mounted")));
    const QByteArray data = QFile::encodeName(m_root.filePath(QStringLiteral("data")));
    const QByteArray mounted = QFile::encodeName(m_root.filePath(QStringLiteral("mounted")));
    QDir().mkpath(QString::fromLocal8Bit(data));
    const bool bindMounted = mount(data.constData(), mounted.constData(), nullptr, MS_BIND, nullptr) == 0;
    ProfileLock lock(folders({"profile/config", "profile/data", "link", "data", "mounted"}));

    EXPECT_TRUE(lock.tryLock());
    EXPECT_EQ(lock.folders().size(), bindMounted ? 3 : 4);
    for (const QString& folder : folders({"profile/config", "profile/data"}))
        EXPECT_TRUE(QDir(folder).isEmpty()) << folder.toStdString();
    if (bindMounted)
        umount2(mounted.constData(), MNT_DETACH);
}

// A start kept out lets go of the locks it took before the one held elsewhere; the running app's
// locks go when it ends.
TEST_F(ProfileLockTest, LetsGoOfEveryLockWhenKeptOutOrEnded) {
    auto running = std::make_unique<ProfileLock>(folders({"config", "data"}));
    ASSERT_TRUE(running->tryLock());
    ProfileLock keptOut(folders({"a", "b", "c", "config", "data"}));
    ASSERT_FALSE(keptOut.tryLock());

    ProfileLock sharingTheOthers(folders({"a", "b", "c"}));
    EXPECT_TRUE(sharingTheOthers.tryLock());
    running.reset();
    ProfileLock next(folders({"config", "data"}));
    EXPECT_TRUE(next.tryLock());
}

// The lock needs neither room nor the right to write: on a read-only or full file system, a second
// start is kept out all the same.
TEST_P(UnwritableProfileLockTest, KeepsOutASecondStart) {
    const QStringList profile = folders({"disk/config", "disk/data"});
    QDir().mkpath(m_root.filePath(QStringLiteral("disk")));
    SmallFileSystem small(m_root.filePath(QStringLiteral("disk")));
    if (!small.inForce())
        GTEST_SKIP() << "no file system could be mounted";
    for (const QString& folder : profile)
        QDir().mkpath(folder);
    std::optional<ReadOnlyMount> readOnly;
    if (GetParam() == Disk::ReadOnly) {
        readOnly.emplace(m_root.filePath(QStringLiteral("disk")));
        ASSERT_TRUE(readOnly->inForce());
    } else {
        small.setFull(true);
    }
    const LogCapture log;

    ProfileLock running(profile);
    ProfileLock later(profile);

    EXPECT_TRUE(running.tryLock());
    EXPECT_FALSE(later.tryLock());
    EXPECT_TRUE(log.lines().isEmpty()) << log.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Disks, UnwritableProfileLockTest, testing::Values(Disk::ReadOnly, Disk::Full),
                         [](const testing::TestParamInfo<Disk>& info) {
                             return info.param == Disk::ReadOnly ? "ReadOnly" : "Full";
                         });

// A folder the app may not even open is gone without, and the log says once which and why.
TEST_F(ProfileLockTest, AFolderThatCannotBeOpenedIsLoggedOnceAndGoneWithout) {
    const QStringList profile = folders({"config", "data"});
    for (const QString& folder : profile)
        QDir().mkpath(folder);
    QFile::setPermissions(profile.at(0), QFileDevice::WriteOwner);
    const UnprivilegedUser user(m_root.path());
    if (!user.inForce())
        GTEST_SKIP() << "no unprivileged user";
    const LogCapture log;

    ProfileLock lock(profile);

    EXPECT_TRUE(lock.tryLock());
    ASSERT_EQ(log.lines().size(), 1) << log.text().toStdString();
    EXPECT_TRUE(log.lines().constFirst().contains(profile.at(0) + QStringLiteral(" could not be opened (")))
        << log.text().toStdString();
    EXPECT_EQ(lock.folders().size(), 1);
}
