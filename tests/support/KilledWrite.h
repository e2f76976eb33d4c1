#pragma once

// A save of a file killed midway, as by a crash or kill -9: a process of its own writes the file
// atomically and is ended by SIGXFSZ once its temporary file holds a few bytes, which it leaves
// behind beside the file.

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "platform/foundation/FileSystem.h"

inline void killAWriteMidway(const QString& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCoreFile{0, 0};
        const rlimit fewBytes{8, 8};
        ::setrlimit(RLIMIT_CORE, &noCoreFile);
        ::signal(SIGXFSZ, SIG_DFL);
        ::setrlimit(RLIMIT_FSIZE, &fewBytes);
        foundation::FileSystem::writeAtomically(path, QByteArray(64 * 1024, 'w'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
}
