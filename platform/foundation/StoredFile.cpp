#include "StoredFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "AtomicWrite.h"
#include "FileSystem.h"
#include "Log.h"

namespace foundation {
namespace {

// What one read of the file found.
struct Reading {
    enum class Outcome { Missing, Bytes, Unreadable, Failed };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;
    // Why the file is unreadable.
    QString reason;
    // Why the read failed.
    int error = 0;
};

Reading missing() {
    return {};
}

Reading unreadable(const QString& reason) {
    return {Reading::Outcome::Unreadable, {}, reason, 0};
}

Reading failedWith(int error) {
    return FileSystem::failureSaysNothingOfTheFile(error)
               ? Reading{Reading::Outcome::Failed, {}, {}, error}
               : unreadable(QStringLiteral("could not be read (%1)").arg(qt_error_string(error)));
}

// Reads up to one byte past the bound, so that a file past it is told by the bytes it gives, whatever
// size the file system reports. Only a regular file is read: a device may give bytes without end and a
// pipe may never give any.
Reading readOpenFile(int descriptor, qint64 maximumBytes) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return failedWith(errno);
    if (S_ISDIR(status.st_mode))
        return unreadable(QStringLiteral("is a folder"));
    if (!S_ISREG(status.st_mode))
        return unreadable(QStringLiteral("is not a regular file"));
    constexpr qint64 kChunkBytes = 64 * 1024;
    QByteArray bytes;
    for (;;) {
        const qint64 wanted = qMin(kChunkBytes, maximumBytes + 1 - bytes.size());
        if (wanted <= 0)
            return unreadable(QStringLiteral("is too large (more than %1 bytes)").arg(maximumBytes));
        const qsizetype size = bytes.size();
        bytes.resize(size + wanted);
        ssize_t count = 0;
        do
            count = ::read(descriptor, bytes.data() + size, size_t(wanted));
        while (count < 0 && errno == EINTR);
        if (count < 0)
            return failedWith(errno);
        bytes.resize(size + count);
        if (count == 0)
            return bytes.isEmpty() ? missing() : Reading{Reading::Outcome::Bytes, bytes, {}};
    }
}

// Non-blocking, so that a pipe in the file's place cannot hold the open.
Reading readAtMost(const QString& path, qint64 maximumBytes) {
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return errno == ENOENT ? missing() : failedWith(errno);
    Reading reading = readOpenFile(descriptor, maximumBytes);
    ::close(descriptor);
    return reading;
}

} // namespace

StoredFile::StoredFile(const QString& path, qint64 maximumBytes, const QString& description)
    : m_path(path)
    , m_maximumBytes(maximumBytes)
    , m_description(description) {}

std::optional<QByteArray> StoredFile::read() {
    const Reading reading = readAtMost(m_path, m_maximumBytes);
    m_lastReadFailed = reading.outcome == Reading::Outcome::Failed;
    m_lastReadMovedItAside = false;
    switch (reading.outcome) {
    case Reading::Outcome::Missing:
        m_readProblem.clear();
        m_problem.clear();
        return QByteArray();
    case Reading::Outcome::Bytes:
        m_readProblem.clear();
        m_problem.clear();
        return reading.bytes;
    case Reading::Outcome::Unreadable:
        return setAside(reading.reason) ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    case Reading::Outcome::Failed:
        reportFailedRead(reading.error);
        return std::nullopt;
    }
    return std::nullopt;
}

// What stands in the way, and what the person can do about it.
void StoredFile::reportFailedRead(int error) {
    const QString cause = qt_error_string(error);
    if (error == EACCES || error == EPERM) {
        report(m_readProblem,
               QStringLiteral("%1 cannot be opened (%2): it is left as it is, and nothing is written over "
                              "it until it can be read. Give the user the app runs as the right to read "
                              "and write it, or remove it to start anew: %3")
                   .arg(m_description, cause, m_path));
        return;
    }
    report(m_readProblem,
           QStringLiteral("%1 could not be read now (%2): it is left as it is, and read again when next "
                          "used. Closing other programs may help: %3")
               .arg(m_description, cause, m_path));
}

bool StoredFile::setAside(const QString& reason) {
    const FileSystem::MovedAside aside = FileSystem::moveAside(m_path);
    if (aside.failure.isEmpty()) {
        m_changeProblem.clear();
        m_problem.clear();
        m_lastReadMovedItAside = true;
        QV_LOG_ERROR(this, QStringLiteral("%1 %2, moved aside to %3").arg(m_description, reason, aside.path));
        return true;
    }
    m_lastReadFailed = true;
    report(m_changeProblem,
           QStringLiteral("%1 %2, and could not be moved aside (%3): it is left as it is, and nothing is "
                          "written over it")
               .arg(m_description, reason, aside.failure));
    return false;
}

// A write refused while the last read failed goes unlogged: that read's line said that nothing is
// written over the file.
bool StoredFile::write(const QByteArray& bytes) {
    if (m_lastReadFailed)
        return false;
    const QString failure = AtomicWrite(m_path).replaceWith(bytes);
    if (failure.isEmpty()) {
        m_changeProblem.clear();
        m_problem.clear();
        return true;
    }
    report(m_changeProblem, QStringLiteral("Could not write %1: %2").arg(m_path, failure));
    return false;
}

void StoredFile::report(QString& logged, const QString& problem) {
    m_problem = problem;
    if (problem == logged)
        return;
    logged = problem;
    QV_LOG_ERROR(this, problem);
}

} // namespace foundation
