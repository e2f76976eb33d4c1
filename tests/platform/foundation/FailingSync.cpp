#include "FailingSync.h"

#include <atomic>
#include <cerrno>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<bool> s_fileDataFails = false;
std::atomic<bool> s_folderFails = false;

bool isFolder(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

int failWithIoError() {
    errno = EIO;
    return -1;
}

} // namespace

extern "C" int fdatasync(int descriptor) {
    if (s_fileDataFails)
        return failWithIoError();
    return int(::syscall(SYS_fdatasync, descriptor));
}

extern "C" int fsync(int descriptor) {
    if (s_folderFails && isFolder(descriptor))
        return failWithIoError();
    return int(::syscall(SYS_fsync, descriptor));
}

FailingSync::FailingSync(Call call)
    : m_call(call) {
    (call == Call::FileData ? s_fileDataFails : s_folderFails) = true;
}

FailingSync::~FailingSync() {
    (m_call == Call::FileData ? s_fileDataFails : s_folderFails) = false;
}
