#include "QVHistory.h"

#include <QFileInfo>

#include "QVArray.h"
#include "QVFilePathHelper.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/PropertyList.h"

QVHistory::QVHistory(const QString& fileName, qint64 maxSize)
    : m_path(QVFilePathHelper::pathInDocumentDirectoryForFileName(fileName)) {
    foundation::FileSystem::removeInterruptedWrites(m_path);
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

void QVHistory::clear() {
    m_items.clear();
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
    trimToMaxSize();
    while (!fitsInFile(m_items))
        m_items.removeLast();
    foundation::PropertyList::writeFile(m_path, m_items);
}

bool QVHistory::fitsInFile(const QStringList& items) {
    return foundation::PropertyList::toXml(items).size() <= kMaximumFileBytes;
}

void QVHistory::loadHistory() {
    // A file that is too large, broken or holds something else reads as an empty list; entries that
    // are not texts are skipped.
    m_items.clear();
    if (QFileInfo(m_path).size() > kMaximumFileBytes) {
        keepFileAside(QStringLiteral("too large"));
        return;
    }
    const QVariant stored = foundation::PropertyList::readFile(m_path);
    if (stored.typeId() != QMetaType::QVariantList) {
        keepFileAside(QStringLiteral("unreadable"));
        return;
    }
    for (const QVariant& item : stored.toList()) {
        if (item.typeId() == QMetaType::QString)
            m_items.append(item.toString());
    }
}

void QVHistory::keepFileAside(const QString& reason) const {
    if (QFileInfo(m_path).size() == 0)
        return;
    QV_LOG_ERROR(this, QStringLiteral("History file %1, moved aside: %2").arg(reason, m_path));
    if (!foundation::FileSystem::moveAside(m_path))
        QV_LOG_ERROR(this, QStringLiteral("History file could not be moved aside: %1").arg(m_path));
}

void QVHistory::trimToMaxSize() {
    if (m_maxSize > 0 && m_items.size() > m_maxSize)
        m_items.resize(m_maxSize);
}
