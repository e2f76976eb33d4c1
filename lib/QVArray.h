#pragma once

// Null-safe list tests and small list utilities.

#include <QStringList>
#include <QVariant>

class QVArray {
public:
    // True for an invalid or null value and for an empty list.
    static bool isEmpty(const QVariant& value);
    static bool isNotEmpty(const QVariant& value) { return !isEmpty(value); }
    template <typename T> static bool isEmpty(const QList<T>& list) { return list.isEmpty(); }
    template <typename T> static bool isNotEmpty(const QList<T>& list) { return !list.isEmpty(); }

    // Sorts in place by plain comparison: case-sensitive, not localised ("B" before "a").
    static void sortArrayOfString(QStringList& strings, bool ascending);

    // 17, then hash * 31 + each element's hash, wrapping in 64 bits.
    static quint64 hashForElements(const QStringList& elements);
};
