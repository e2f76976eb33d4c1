#pragma once

// The app's folders and atomic file writes.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace foundation {

class FileSystem {
public:
    // The app's Documents folder under the XDG data location, created on first use.
    static QString documentsDirectory();
    // Tests point the Documents folder at a temporary one; an empty path restores the default.
    static void setDocumentsDirectory(const QString& path);

    // A path inside the Documents folder.
    static QString documentsPath(const QString& name);

    // Writes the whole file or leaves the old one in place, also when the disk fills up midway; the
    // bytes go first to a temporary file beside it. A failure is logged with its cause.
    static bool writeAtomically(const QString& path, const QByteArray& bytes);
    // Removes the temporary files that atomic writes left in the folder when their writer was killed
    // mid-save: "<name>.5775-writing-XXXXXX" (six letters, see AtomicWrite::kTemporaryMark) beside a
    // file whose name matches the pattern (a regular expression) whole. Every other file stays. A writer
    // calls it for its own files before it first writes them.
    static void removeInterruptedWrites(const QString& folder, const QString& fileNamePattern);
    // The same for the one file at the path.
    static void removeInterruptedWrites(const QString& path);

    // Whether a failure to open or read a file, by its errno, says nothing of what the file holds: the
    // app may not open it, or has run out of descriptors or memory. Such a file is left as it is, where
    // one that reads but is not what it should be is moved aside.
    static bool failureSaysNothingOfTheFile(int error);

    // At most this many files moved aside are kept beside a file.
    static constexpr int kMaximumMovedAside = 10;

    // Where a file moved aside went, or why it could not be moved.
    struct MovedAside {
        // Empty when a rename failed.
        QString path;
        // The rename that failed and why.
        QString failure;
    };

    // Keeps a damaged file for a closer look instead of letting it be overwritten: renames it, and the
    // files beside it named after it with these suffixes (a database's journal), to "<path>.aside", or
    // where earlier moves put theirs, to the first free of "<path>.aside-2" to "-10". Nothing an earlier
    // move put aside is deleted, but for the latest once ten are kept: it is replaced, so the first,
    // most likely the person's own, stays and damage that comes back cannot fill the disk. The renames
    // stop at the first that fails: the companions follow only a file that moved, and the file and
    // the companions not moved stay where they are.
    static MovedAside moveAside(const QString& path, const QStringList& companionSuffixes = {});
};

} // namespace foundation
