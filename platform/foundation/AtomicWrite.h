#pragma once

// Replaces a file whole or not at all: the bytes go to a temporary file beside it, which is synced,
// renamed over the file, and the folder synced. Every step is checked; when one fails, the old file
// stays (also where only the folder's sync failed) and no temporary file is left. Any thread.

#include <QByteArray>
#include <QString>

namespace foundation {

class AtomicWrite {
public:
    explicit AtomicWrite(const QString& path);

    // The cause of a failure, as the system tells it; empty when the bytes are in place and on the disk.
    QString replaceWith(const QByteArray& bytes);

private:
    QByteArray randomSiblingPath() const;
    int createTemporaryFile();
    QString putInPlace(bool keepsOldFile);
    QByteArray linkOldFile() const;
    bool syncFolder() const;

    QByteArray m_path;
    QByteArray m_folder;
    QByteArray m_temporaryPath;
};

} // namespace foundation
