#include "FailingCall.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<bool> s_fileDataSyncFails = false;
std::atomic<bool> s_folderSyncFails = false;
std::atomic<bool> s_linkFails = false;
std::atomic<bool> s_fileModeFails = false;

bool isFolder(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

int failWith(int error) {
    errno = error;
    return -1;
}

void setFailing(FailingCall::Call call, bool failing) {
    using Call = FailingCall::Call;
    switch (call) {
    case Call::FileDataSync:
        s_fileDataSyncFails = failing;
        break;
    case Call::FolderSyncWithoutHardLinks:
        s_linkFails = failing;
        [[fallthrough]];
    case Call::FolderSync:
        s_folderSyncFails = failing;
        break;
    case Call::FileMode:
        s_fileModeFails = failing;
        break;
    }
}

} // namespace

extern "C" int fdatasync(int descriptor) {
    if (s_fileDataSyncFails)
        return failWith(EIO);
    return int(::syscall(SYS_fdatasync, descriptor));
}

extern "C" int fsync(int descriptor) {
    if (s_folderSyncFails && isFolder(descriptor))
        return failWith(EIO);
    return int(::syscall(SYS_fsync, descriptor));
}

extern "C" int link(const char* from, const char* to) {
    if (s_linkFails)
        return failWith(EPERM);
    return int(::syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

extern "C" int fchmod(int descriptor, mode_t mode) {
    if (s_fileModeFails)
        return failWith(EPERM);
    return int(::syscall(SYS_fchmod, descriptor, mode));
}

FailingCall::FailingCall(Call call)
    : m_call(call) {
    setFailing(call, true);
}

FailingCall::~FailingCall() {
    setFailing(m_call, false);
}
