#pragma once

// Replaces a file whole or not at all: the bytes go to a temporary file beside it, which is synced,
// renamed over the file, and the folder synced. Every step is checked; when one fails, no temporary
// file is left and the old file or the new one stays, never neither: the old one where a step before
// the rename failed, and where only the folder's sync failed and a link to it was kept; otherwise the
// new one, already synced. Any thread.

#include <optional>

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace foundation {

class AtomicWrite {
public:
    // What the name of a temporary file beside the file adds to the file's, before six random letters:
    // no person's own file is named so, so a clean-up that goes by it removes only what writes left.
    static inline const QString kTemporaryMark = QStringLiteral(".5775-writing-");

    explicit AtomicWrite(const QString& path);

    // The step that failed and its cause as the system tells it ("syncing the folder: Input/output
    // error"); empty when the bytes are in place and on the disk.
    QString replaceWith(const QByteArray& bytes);

private:
    QByteArray randomSiblingPath() const;
    int createTemporaryFile();
    QString writeTemporaryFile(int file, const QByteArray& bytes, std::optional<mode_t> permissions);
    QString putInPlace(bool keepsOldFile);
    QByteArray linkOldFile() const;
    bool syncFolder() const;

    QByteArray m_path;
    QByteArray m_folder;
    QByteArray m_temporaryPath;
};

} // namespace foundation
