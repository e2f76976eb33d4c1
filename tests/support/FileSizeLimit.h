#pragma once

// Makes every write that would carry a file of this process past a size fail while it lives, as on a
// disk with that little room left: the write stops at the limit and the next fails with EFBIG (the
// signal that would end the process is ignored). It needs no mounting and no privileges. Files written
// by other threads meanwhile meet the limit too. GUI thread only.

#include <csignal>

#include <sys/resource.h>

#include <QtGlobal>

class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    // Puts the earlier limit and the signal's earlier handling back.
    ~FileSizeLimit();
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    rlimit m_earlierLimit{};
    struct sigaction m_earlierSignalAction {};
};
