/*
 * Lowers the soft file-size limit and ignores SIGXFSZ, keeping both earlier settings for the
 * destructor to restore.
 */
#include "FileSizeLimit.h"

#include <gtest/gtest.h>

FileSizeLimit::FileSizeLimit(qint64 bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    EXPECT_EQ(sigaction(SIGXFSZ, &ignore, &m_earlierSignalAction), 0);
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &m_earlierLimit), 0);
    rlimit limit = m_earlierLimit;
    // Only the soft limit changes; the hard limit stays as it was.
    limit.rlim_cur = rlim_t(bytes);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_earlierLimit);
    sigaction(SIGXFSZ, &m_earlierSignalAction, nullptr);
}
