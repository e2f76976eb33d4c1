#pragma once

// The app's folders and atomic file writes.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace foundation {

class FileSystem {
public:
    // The app's Documents folder under the XDG data location, created on first use. Its first use
    // in a run removes the temporary files that writers killed mid-save left in it.
    static QString documentsDirectory();
    // Tests point the Documents folder at a temporary one; an empty path restores the default.
    static void setDocumentsDirectory(const QString& path);

    // A path inside the Documents folder.
    static QString documentsPath(const QString& name);

    // Writes the whole file or leaves the old one in place; the bytes go first to a temporary file
    // beside it.
    static bool writeAtomically(const QString& path, const QByteArray& bytes);

    // Keeps a damaged file for a closer look instead of letting it be overwritten: renames it, and
    // the files beside it named after it with these suffixes (a database's journal), to
    // "<path>.aside". Only the latest file moved aside is kept, so damage that comes back cannot
    // fill the disk. False when a rename failed.
    static bool moveAside(const QString& path, const QStringList& companionSuffixes = {});
};

} // namespace foundation
