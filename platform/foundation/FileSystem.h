#pragma once

// The app's folders and atomic file writes.

#include <QByteArray>
#include <QString>

namespace foundation {

class FileSystem {
public:
    // The app's Documents folder under the XDG data location, created on first use.
    static QString documentsDirectory();
    // Tests point the Documents folder at a temporary one; an empty path restores the default.
    static void setDocumentsDirectory(const QString& path);

    // A path inside the Documents folder.
    static QString documentsPath(const QString& name);

    // Writes the whole file or leaves the old one in place.
    static bool writeAtomically(const QString& path, const QByteArray& bytes);
};

} // namespace foundation
