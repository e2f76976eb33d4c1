#pragma once

// A list of texts, most recent first and at most a maximum long, kept in a property-list file in
// the Documents folder. GUI thread only. The file is read once, by the constructor, and every
// change rewrites it whole, so two objects on the same file do not see each other's changes. A file
// that could not be read is never written over: the next change reads it first.

#include <optional>

#include <QString>
#include <QStringList>

#include "platform/foundation/StoredFile.h"

class QVHistory {
public:
    // A hundred texts take a few kilobytes. A file larger than this is neither written nor read: libplist
    // reads an XML dictionary in time that grows with the square of its keys, and this many bytes of it
    // still read within a fraction of a second.
    static constexpr qint64 kMaximumFileBytes = 128 * 1024;

    // Removes what saves of the file that were killed midway left beside it, reads the file (one
    // that is missing reads as empty, and one that holds something else than a list, is larger than
    // kMaximumFileBytes or is no file is moved aside and reads as empty too) and trims the list to the
    // maximum without rewriting the file. A maximum of 0 or less means no limit.
    QVHistory(const QString& fileName, qint64 maxSize);

    // Puts the text first, removing any equal item, and saves. An empty text, and one the file cannot
    // hold or that would not fit in kMaximumFileBytes alone, is ignored.
    void add(const QString& text);
    // Removes every item and saves the empty list. Where the file cannot be read now, the clear waits
    // for a later save, and none of the texts it took away comes back from the file.
    void clear();
    // Tries again to save a clear that waits, for when the app may end.
    void saveWaitingClear();
    QStringList mostRecentItemArrayWithCountLimit(qsizetype limit) const;
    // The items that begin with the prefix, ignoring case, sorted by plain (case-sensitive)
    // comparison; every item, sorted, for an empty prefix.
    QStringList itemsWithPrefix(const QString& prefix) const;
    // The items of the array that begin with the prefix, ignoring case, in their order.
    static QStringList filteredArray(const QStringList& array, const QString& prefix);

    // Trims the list to the maximum and to the newest texts that fit in kMaximumFileBytes, and writes it
    // atomically; a failed write keeps the old file and is not reported. When the last read of the file
    // failed, it is read first and its texts follow those in memory; while it cannot be, nothing is
    // written.
    void save();
    // The list becomes what the file holds; a file that cannot be read now leaves it as it is.
    void loadHistory();
    // Drops the oldest items beyond the maximum.
    void trimToMaxSize();

    const QString& path() const { return m_file.path(); }
    qint64 maxSize() const { return m_maxSize; }
    const QStringList& items() const { return m_items; }

private:
    static bool fitsInFile(const QStringList& items);
    // The texts the file holds; none when it cannot be read now.
    std::optional<QStringList> readStoredItems();
    void mergeUnreadFile();

    foundation::StoredFile m_file;
    qint64 m_maxSize = 0;
    QStringList m_items;
    // A clear has not been written yet.
    bool m_clearWaits = false;
};
