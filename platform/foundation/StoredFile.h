#pragma once

// One file a store keeps its data in: read whole but never past a bound, moved aside with a log line
// when it reads but is not what it should be, and left as it is, with nothing written over it, while
// it cannot be opened or read now. Each problem is logged once, not at every use that meets it again.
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

    // The file's bytes; empty when there is no file or it is empty, and when it reads but is not what
    // it should be (a folder or a device in its place, more than maximumBytes, an I/O error): such a
    // file is moved aside with a log line, and the store starts from nothing. None when it cannot be
    // opened or read now (the app may not open it, no file descriptors or memory left) or could not be
    // moved aside: it is left as it is, and the store keeps what it holds and writes nothing until a
    // later read succeeds.
    std::optional<QByteArray> read();

    // For bytes the store cannot make sense of: moves the file aside with a log line naming why and
    // where it went. False when the move failed; the next write is then refused.
    bool setAside(const QString& reason);

    // Whether the last read, or the setAside() after it, moved the file aside.
    bool lastReadMovedItAside() const { return m_lastReadMovedItAside; }

    // Whether the last read failed, so that a write would put what the store holds over a file it
    // has not seen.
    bool lastReadFailed() const { return m_lastReadFailed; }

    // Writes the bytes atomically; refused while the last read failed. A failure is logged, once while
    // it stays the same.
    bool write(const QByteArray& bytes);

    // What kept the last read, move aside or write from succeeding, as the log told it; empty after one
    // that succeeded. A write refused while the last read failed leaves that read's.
    const QString& problem() const { return m_problem; }

private:
    // Logs the problem unless it is the one logged last of its kind (logged, which it then becomes).
    void report(QString& logged, const QString& problem);
    void reportFailedRead(int error);

    QString m_path;
    qint64 m_maximumBytes = 0;
    QString m_description;
    bool m_lastReadFailed = false;
    bool m_lastReadMovedItAside = false;
    // The problems logged last of reading the file and of changing it (writing it, moving it aside); a
    // read that succeeds forgets the first, a change that succeeds the second.
    QString m_readProblem;
    QString m_changeProblem;
    QString m_problem;
};

} // namespace foundation
