#include <cstdlib>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/UnprivilegedUser.h"

namespace {

// The process's user and group ids (real, effective, saved) and whether it may dump core and be
// traced.
struct Identity {
    uid_t users[3] = {};
    gid_t groups[3] = {};
    int dumpable = 0;

    static Identity ofThisProcess() {
        Identity identity;
        getresuid(&identity.users[0], &identity.users[1], &identity.users[2]);
        getresgid(&identity.groups[0], &identity.groups[1], &identity.groups[2]);
        identity.dumpable = prctl(PR_GET_DUMPABLE);
        return identity;
    }
    bool operator==(const Identity&) const = default;
};

// Takes the right to change user ids from the calling thread, as a container without that right
// has it, while the right to change group ids stays.
bool dropTheRightToSwitchUsers() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, capabilities) != 0)
        return false;
    capabilities[0].effective &= ~(1U << CAP_SETUID);
    return syscall(SYS_capset, &header, capabilities) == 0;
}

class UnprivilegedUserTest : public testing::Test {
protected:
    void SetUp() override {
        if (geteuid() != 0)
            GTEST_SKIP() << "only root switches to another user";
    }

    QTemporaryDir folder;
};

TEST_F(UnprivilegedUserTest, AfterwardsTheProcessIsAsItWas) {
    const Identity before = Identity::ofThisProcess();
    {
        const UnprivilegedUser user(folder.path());
        ASSERT_TRUE(user.inForce());
        EXPECT_NE(geteuid(), 0U);
    }
    EXPECT_EQ(Identity::ofThisProcess(), before);
}

// Run in a process of its own, whose one thread loses the right for good.
TEST_F(UnprivilegedUserTest, WhereTheUserCannotBeSwitchedTheGroupIsPutBack) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const Identity before = Identity::ofThisProcess();
            if (!dropTheRightToSwitchUsers())
                std::_Exit(2);
            const UnprivilegedUser user(folder.path());
            std::_Exit(!user.inForce() && Identity::ofThisProcess() == before ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
