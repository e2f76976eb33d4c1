#pragma once

// One file a store keeps its data in: read whole but never past a bound, moved aside with a log line
// when it cannot be read for what it is, and never written over while the last read of it failed.
// One thread at a time.

#include <optional>

#include <QByteArray>
#include <QString>

namespace foundation {

class StoredFile {
public:
    // The description names the file in log lines ("History file").
    StoredFile(const QString& path, qint64 maximumBytes, const QString& description);

    const QString& path() const { return m_path; }
    qint64 maximumBytes() const { return m_maximumBytes; }

    // The file's bytes; empty when there is no file or it is empty, and when it could not be read for
    // what it is (a folder or a device in its place, more than maximumBytes, an I/O error): such a
    // file is moved aside with a log line, and the store starts from nothing. None when it could not
    // be read now (no file descriptors or memory left) or could not be moved aside: it is left as it
    // is, and the store keeps what it holds and writes nothing until a later read succeeds.
    std::optional<QByteArray> read();

    // For bytes the store cannot make sense of: moves the file aside with a log line naming why. False
    // when the move failed; the next write is then refused.
    bool setAside(const QString& reason);

    // Whether the last read failed, so that a write would put what the store holds over a file it
    // has not seen.
    bool lastReadFailed() const { return m_lastReadFailed; }

    // Writes the bytes atomically; refused and logged while the last read failed.
    bool write(const QByteArray& bytes);

private:
    QString m_path;
    qint64 m_maximumBytes = 0;
    QString m_description;
    bool m_lastReadFailed = false;
};

} // namespace foundation
