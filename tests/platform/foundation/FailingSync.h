#pragma once

// While it lives, the syncs the atomic writer asks for fail with EIO, as on a disk that reports a lost
// write only when it is synced (a network file system over quota, a failing drive): fdatasync() of a
// file, or fsync() of a folder. This program's own definitions of the two stand before the C
// library's, which they call otherwise. GUI thread only.

#include <QtGlobal>

class FailingSync {
public:
    enum class Call { FileData, Folder };

    explicit FailingSync(Call call);
    ~FailingSync();
    Q_DISABLE_COPY_MOVE(FailingSync)

private:
    Call m_call;
};
