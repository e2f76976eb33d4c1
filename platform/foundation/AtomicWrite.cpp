#include "AtomicWrite.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace foundation {
namespace {

constexpr int kAttempts = 100;

// The step that failed and the system's cause of its failure.
QString failed(const char* step, int error = errno) {
    return QStringLiteral("%1: %2").arg(QLatin1String(step), qt_error_string(error));
}

bool writeWhole(int file, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t chunk = ::write(file, bytes.constData() + written, size_t(bytes.size() - written));
        if (chunk < 0 && errno != EINTR)
            return false;
        written += qMax(chunk, ssize_t(0));
    }
    return true;
}

void removeIfSet(const QByteArray& path) {
    if (!path.isEmpty())
        ::unlink(path.constData());
}

} // namespace

AtomicWrite::AtomicWrite(const QString& path)
    : m_path(QFile::encodeName(path))
    , m_folder(QFile::encodeName(QFileInfo(path).path())) {}

QString AtomicWrite::replaceWith(const QByteArray& bytes) {
    struct stat existing {};
    const bool exists = ::stat(m_path.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return QStringLiteral("A folder is in its place");
    // As QSaveFile did: a file made read-only stays as it is.
    if (exists && ::access(m_path.constData(), W_OK) != 0)
        return failed("checking that the file may be written");
    const int file = createTemporaryFile();
    if (file < 0)
        return failed("creating the temporary file");
    QString cause = writeTemporaryFile(
        file, bytes, exists ? std::optional<mode_t>(existing.st_mode & 07777) : std::nullopt);
    if (::close(file) != 0 && cause.isEmpty())
        cause = failed("closing the temporary file");
    if (!cause.isEmpty()) {
        ::unlink(m_temporaryPath.constData());
        return cause;
    }
    return putInPlace(exists && existing.st_uid == ::geteuid());
}

// The existing file's permissions carry over, so that a private file stays private.
QString AtomicWrite::writeTemporaryFile(int file, const QByteArray& bytes,
                                        std::optional<mode_t> permissions) {
    if (permissions && ::fchmod(file, *permissions) != 0)
        return failed("giving the temporary file the file's permissions");
    if (!writeWhole(file, bytes))
        return failed("writing the temporary file");
    if (::fdatasync(file) != 0)
        return failed("syncing the temporary file");
    return {};
}

// "<name>.5775-writing-XXXXXX", six random letters: the pattern FileSystem::removeInterruptedWrites()
// knows.
QByteArray AtomicWrite::randomSiblingPath() const {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QByteArray path = m_path + QFile::encodeName(kTemporaryMark);
    for (int i = 0; i < 6; ++i)
        path += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return path;
}

int AtomicWrite::createTemporaryFile() {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        m_temporaryPath = randomSiblingPath();
        const int file = ::open(m_temporaryPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

// The old file stays linked under a temporary name until the folder holds the new one for sure, so
// that a folder that cannot be synced gets the old file back. Only a file of one's own: in a shared
// folder the link might not be removed again. Without that link the new file, synced already, stays:
// the old one is gone from the folder once the rename is done.
QString AtomicWrite::putInPlace(bool keepsOldFile) {
    const QByteArray oldFile = keepsOldFile ? linkOldFile() : QByteArray();
    if (::rename(m_temporaryPath.constData(), m_path.constData()) != 0) {
        const QString cause = failed("renaming the temporary file over the file");
        ::unlink(m_temporaryPath.constData());
        removeIfSet(oldFile);
        return cause;
    }
    if (syncFolder()) {
        removeIfSet(oldFile);
        return {};
    }
    const QString cause = failed("syncing the folder");
    if (!oldFile.isEmpty() && ::rename(oldFile.constData(), m_path.constData()) != 0)
        ::unlink(oldFile.constData());
    return cause;
}

// Empty where the file system has no hard links: the write then goes on without the way back.
QByteArray AtomicWrite::linkOldFile() const {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QByteArray path = randomSiblingPath();
        if (::link(m_path.constData(), path.constData()) == 0)
            return path;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

bool AtomicWrite::syncFolder() const {
    const int folder = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    const int error = errno;
    ::close(folder);
    errno = error;
    return synced;
}

} // namespace foundation
