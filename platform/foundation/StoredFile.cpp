#include "StoredFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "FileSystem.h"
#include "Log.h"

namespace foundation {
namespace {

// What one read of the file found.
struct Reading {
    enum class Outcome { Missing, Bytes, Unreadable, Failed };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;
    // Why the file is unreadable or the read failed.
    QString reason;
};

Reading missing() {
    return {};
}

Reading unreadable(const QString& reason) {
    return {Reading::Outcome::Unreadable, {}, reason};
}

// Running out of descriptors or memory says nothing about the file: it may read well a moment later.
bool isPassing(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM || error == ENOBUFS;
}

Reading failedWith(int error) {
    const QString cause = qt_error_string(error);
    return isPassing(error) ? Reading{Reading::Outcome::Failed, {}, cause}
                            : unreadable(QStringLiteral("could not be read (%1)").arg(cause));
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
    switch (reading.outcome) {
    case Reading::Outcome::Missing:
        return QByteArray();
    case Reading::Outcome::Bytes:
        return reading.bytes;
    case Reading::Outcome::Unreadable:
        return setAside(reading.reason) ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    case Reading::Outcome::Failed:
        QV_LOG_ERROR(this, QStringLiteral("%1 could not be read, left as it is: %2: %3")
                               .arg(m_description, m_path, reading.reason));
        return std::nullopt;
    }
    return std::nullopt;
}

bool StoredFile::setAside(const QString& reason) {
    QV_LOG_ERROR(this, QStringLiteral("%1 %2, moved aside: %3").arg(m_description, reason, m_path));
    if (FileSystem::moveAside(m_path))
        return true;
    QV_LOG_ERROR(this, QStringLiteral("%1 could not be moved aside: %2").arg(m_description, m_path));
    m_lastReadFailed = true;
    return false;
}

bool StoredFile::write(const QByteArray& bytes) {
    if (m_lastReadFailed) {
        QV_LOG_ERROR(
            this, QStringLiteral("%1 not written, as it could not be read: %2").arg(m_description, m_path));
        return false;
    }
    return FileSystem::writeAtomically(m_path, bytes);
}

} // namespace foundation
