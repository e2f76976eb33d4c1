#pragma once

// While it lives, one call the atomic writer makes fails, as it does on disks and file systems that
// cannot be had here: the sync of a file, fdatasync(), or of a folder, fsync(), fail with EIO, as on a
// disk that reports a lost write only when it is synced (a network file system over quota, a failing
// drive); the folder's sync also on a file system without hard links, where link() fails with EPERM;
// or fchmod() fails with EPERM, as on a file system that keeps no permissions. This program's own
// definitions of these calls stand before the C library's, which they call otherwise. GUI thread only.

#include <QtGlobal>

class FailingCall {
public:
    enum class Call { FileDataSync, FolderSync, FolderSyncWithoutHardLinks, FileMode };

    explicit FailingCall(Call call);
    ~FailingCall();
    Q_DISABLE_COPY_MOVE(FailingCall)

private:
    Call m_call;
};
