#pragma once

// A fixed table between the numbers of an enumeration and their texts, searched in table order with
// exact, case-sensitive comparison, and the class-level helper built on one. Immutable, so any thread may
// read it.

#include <QList>
#include <QString>

class EnumerationTable {
public:
    struct Row {
        int value;
        QString text;
    };

    explicit EnumerationTable(QList<Row> rows);

    // The value of the first row whose text equals the text; notFound for any other text, a null one
    // included. found, when given, tells which.
    int valueForString(const QString& text, int notFound, bool* found) const;
    // The text of the value's row; a null text for any other value.
    QString stringForValue(int value, bool* found) const;

private:
    QList<Row> m_rows;
};

// The helper of one enumeration: table() gives its texts, NotFound is the value of any other text.
template <typename Enumeration, Enumeration NotFound, const EnumerationTable& (*table)()>
class EnumerationHelper {
public:
    static Enumeration valueForString(const QString& text, bool* found = nullptr) {
        return Enumeration(table().valueForString(text, NotFound, found));
    }
    static QString stringForValue(int value, bool* found = nullptr) {
        return table().stringForValue(value, found);
    }
};
