#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/foundation/ProfileLock.h"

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

} // namespace

// A start that shares any folder with a running app is kept out, and learns which lock kept it out.
TEST_P(ProfileLockSharingTest, KeepsOutAStartThatSharesAFolder) {
    const SharingCase& c = GetParam();
    ProfileLock running(folders(c.running));
    ASSERT_TRUE(running.tryLock());
    ProfileLock later(folders(c.later));

    EXPECT_EQ(later.tryLock(), c.laterStarts);
    if (c.laterStarts)
        EXPECT_TRUE(later.heldElsewhere().isEmpty());
    else
        EXPECT_TRUE(running.lockPaths().contains(later.heldElsewhere()))
            << later.heldElsewhere().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ProfileLockSharingTest,
    testing::Values(SharingCase{"SameProfile", {"config", "data"}, {"config", "data"}, false},
                    SharingCase{"SameConfiguration", {"config", "data"}, {"config", "data2"}, false},
                    SharingCase{"SameData", {"config", "data"}, {"config2", "data"}, false},
                    SharingCase{"SameDataThroughALink", {"config", "data"}, {"config2", "link"}, false},
                    SharingCase{"NothingShared", {"config", "data"}, {"config2", "data2"}, true}),
    [](const testing::TestParamInfo<SharingCase>& info) { return std::string(info.param.name); });

// The folders are made for their locks; one folder named twice is one lock, taken once.
TEST_F(ProfileLockTest, MakesTheFoldersAndTakesAFolderNamedTwiceOnce) {
    ProfileLock lock(folders({"profile/config", "profile/data", "link", "data"}));

    ASSERT_TRUE(lock.tryLock());
    const QDir root(QFileInfo(m_root.path()).canonicalFilePath());
    const QStringList expected{root.filePath("data/instance.lock"),
                               root.filePath("profile/config/instance.lock"),
                               root.filePath("profile/data/instance.lock")};
    EXPECT_EQ(lock.lockPaths(), expected);
    for (const QString& path : expected)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

// A start kept out lets go of the locks it took before the one held elsewhere; the running app's
// locks go when it ends.
TEST_F(ProfileLockTest, LetsGoOfEveryLockWhenKeptOutOrEnded) {
    auto running = std::make_unique<ProfileLock>(folders({"config", "data"}));
    ASSERT_TRUE(running->tryLock());
    // "a" sorts before "data": taken first, then let go of.
    ProfileLock keptOut(folders({"a", "data"}));
    ASSERT_FALSE(keptOut.tryLock());

    ProfileLock sharingTheFirst(folders({"a", "other"}));
    EXPECT_TRUE(sharingTheFirst.tryLock());
    running.reset();
    ProfileLock next(folders({"config", "data"}));
    EXPECT_TRUE(next.tryLock());
}
