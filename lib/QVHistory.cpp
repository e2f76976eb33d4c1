#include "QVHistory.h"

#include "QVArray.h"
#include "QVFilePathHelper.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/PropertyList.h"

QVHistory::QVHistory(const QString& fileName, qint64 maxSize)
    : m_file(QVFilePathHelper::pathInDocumentDirectoryForFileName(fileName), kMaximumFileBytes,
             QStringLiteral("History file")) {
    foundation::FileSystem::removeInterruptedWrites(m_file.path());
    loadHistory();
    m_maxSize = maxSize;
    trimToMaxSize();
}

void QVHistory::add(const QString& text) {
    // A text the file cannot hold, or too long to be saved even alone, is not kept, so that it never
    // stops the list from being saved nor pushes every other text out of it.
    if (text.isEmpty() || !foundation::PropertyList::canHoldText(text) || !fitsInFile({text}))
        return;
    m_items.removeAll(text);
    m_items.prepend(text);
    save();
}

// A clear that cannot be written now waits for a later save, which leaves out what the file holds.
void QVHistory::clear() {
    m_items.clear();
    m_clearWaits = true;
    save();
}

void QVHistory::saveWaitingClear() {
    if (m_clearWaits)
        save();
}

QStringList QVHistory::mostRecentItemArrayWithCountLimit(qsizetype limit) const {
    return m_items.first(qBound(qsizetype(0), limit, m_items.size()));
}

QStringList QVHistory::itemsWithPrefix(const QString& prefix) const {
    QStringList matches = filteredArray(m_items, prefix);
    QVArray::sortArrayOfString(matches, true);
    return matches;
}

QStringList QVHistory::filteredArray(const QStringList& array, const QString& prefix) {
    if (prefix.isEmpty())
        return array;
    const QString lowerPrefix = prefix.toLower();
    QStringList matches;
    for (const QString& item : array) {
        if (item.toLower().startsWith(lowerPrefix))
            matches.append(item);
    }
    return matches;
}

// The start moves a file larger than kMaximumFileBytes aside unread, so a save never writes one: the
// oldest texts are left out, here and in memory alike, until the list fits.
void QVHistory::save() {
    if (m_file.lastReadFailed())
        mergeUnreadFile();
    trimToMaxSize();
    while (!fitsInFile(m_items))
        m_items.removeLast();
    if (m_file.write(foundation::PropertyList::toXml(m_items)))
        m_clearWaits = false;
}

bool QVHistory::fitsInFile(const QStringList& items) {
    return foundation::PropertyList::toXml(items).size() <= kMaximumFileBytes;
}

void QVHistory::loadHistory() {
    if (std::optional<QStringList> stored = readStoredItems())
        m_items = *stored;
}

// Entries that are not texts are skipped.
std::optional<QStringList> QVHistory::readStoredItems() {
    const std::optional<QByteArray> bytes = m_file.read();
    if (!bytes)
        return std::nullopt;
    QStringList items;
    if (bytes->isEmpty())
        return items;
    const QVariant stored = foundation::PropertyList::fromData(*bytes);
    if (stored.typeId() != QMetaType::QVariantList) {
        if (!m_file.setAside(QStringLiteral("is damaged or not a list")))
            return std::nullopt;
        return items;
    }
    for (const QVariant& item : stored.toList()) {
        if (item.typeId() == QMetaType::QString)
            items.append(item.toString());
    }
    return items;
}

// What a clear that waits to be written has taken away is not merged back.
void QVHistory::mergeUnreadFile() {
    const std::optional<QStringList> stored = readStoredItems();
    if (!stored || m_clearWaits)
        return;
    for (const QString& item : *stored) {
        if (!m_items.contains(item))
            m_items.append(item);
    }
}

void QVHistory::trimToMaxSize() {
    if (m_maxSize > 0 && m_items.size() > m_maxSize)
        m_items.resize(m_maxSize);
}
