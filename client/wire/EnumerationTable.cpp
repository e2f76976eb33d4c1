/*
 * Looks rows up by a linear scan in table order, where the first match wins, and reports through
 * an optional flag whether any row was found.
 */
#include "EnumerationTable.h"

#include <algorithm>

namespace {

void report(bool* found, bool value) {
    if (found)
        *found = value;
}

} // namespace

EnumerationTable::EnumerationTable(QList<Row> rows)
    : m_rows(std::move(rows)) {}

int EnumerationTable::valueForString(const QString& text, int notFound, bool* found) const {
    const auto row = std::find_if(m_rows.cbegin(), m_rows.cend(), [&text](const Row& candidate) {
        // A null text matches no row, not even one whose text is null.
        return !text.isNull() && candidate.text == text;
    });
    report(found, row != m_rows.cend());
    // For example, "PHONE" in the contact table gives 5, while "phone" gives notFound.
    return row != m_rows.cend() ? row->value : notFound;
}

QString EnumerationTable::stringForValue(int value, bool* found) const {
    const auto row = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                  [value](const Row& candidate) { return candidate.value == value; });
    report(found, row != m_rows.cend());
    return row != m_rows.cend() ? row->text : QString();
}
