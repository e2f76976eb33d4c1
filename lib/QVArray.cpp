/*
 * Small helpers that treat a missing QVariant as an empty list.
 */
#include "QVArray.h"

#include <algorithm>

#include <QHash>

bool QVArray::isEmpty(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return true;
    // A non-list value that cannot convert, such as a number, counts as not empty.
    return value.canConvert<QVariantList>() && value.toList().isEmpty();
}

void QVArray::sortArrayOfString(QStringList& strings, bool ascending) {
    std::sort(strings.begin(), strings.end(), [ascending](const QString& a, const QString& b) {
        // Descending swaps the operands instead of negating, so equal strings still compare false
        // both ways, as std::sort requires.
        return ascending ? a.compare(b, Qt::CaseSensitive) < 0 : b.compare(a, Qt::CaseSensitive) < 0;
    });
}

quint64 QVArray::hashForElements(const QStringList& elements) {
    // With one element of hash h the result is 17 * 31 + h = 527 + h.
    quint64 hash = 17;
    for (const QString& element : elements)
        hash = hash * 31 + qHash(element);
    return hash;
}
