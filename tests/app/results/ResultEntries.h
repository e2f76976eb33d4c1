/*
 * Builds model entries for the result-list tests: persons, companies, places, and named groups of
 * companies. Every call makes a new shared object, so two calls with the same name give entries
 * that are equal in content but are not the same object, which the removal test relies on.
 */
#pragma once

// Entries and groups for the result-list tests.

#include <memory>

#include "client/model/AddressEntry.h"
#include "client/model/CompanyEntry.h"
#include "client/model/EntryGroup.h"
#include "client/model/PersonEntry.h"

// The default resultId "p1" keeps a person's disclosure button shown. Pass an empty id or "0" to
// hide it.
inline std::shared_ptr<PersonEntry> person(const QString& name,
                                           const QString& resultId = QStringLiteral("p1")) {
    auto entry = std::make_shared<PersonEntry>();
    entry->name = name;
    entry->resultId = resultId;
    return entry;
}

inline std::shared_ptr<CompanyEntry> company(const QString& name) {
    auto entry = std::make_shared<CompanyEntry>();
    entry->name = name;
    // The resultId is derived from the name, e.g. company("a1") gets "c-a1", so it is never empty
    // or "0".
    entry->resultId = QStringLiteral("c-") + name;
    return entry;
}

inline std::shared_ptr<AddressEntry> place(const QString& displayValue) {
    auto entry = std::make_shared<AddressEntry>();
    entry->displayValue = displayValue;
    entry->postArea = QStringLiteral("OSLO");
    return entry;
}

// A named group of companies called prefix1, prefix2, ...
inline EntryGroup companyGroup(const QString& name, int count, const QString& prefix) {
    // An empty name makes an unnamed group, which gets no title row in the data source.
    EntryGroup group{name, {}};
    // Numbering starts at 1, so companyGroup("Asker", 2, "b") holds b1 and b2. A count of 0 gives
    // an empty group.
    for (int i = 1; i <= count; ++i)
        group.entries.append(company(prefix + QString::number(i)));
    return group;
}
