/*
 * Wraps one Source by value and derives display texts and writability from its type and name.
 * typeDescription maps the three known types to fixed texts. nameOrType falls back to that text
 * for unnamed sources.
 */
#include "QVAddressBookSource.h"

#include "QVString.h"

QVAddressBookSource::QVAddressBookSource(addressbook::Source recordRef)
    : m_recordRef(std::move(recordRef)) {}

QString QVAddressBookSource::typeDescription() const {
    switch (type()) {
    case addressbook::kSourceTypeLocal:
        return QStringLiteral("Lokal");
    case addressbook::kSourceTypeExchange:
        return QStringLiteral("Exchange");
    case addressbook::kSourceTypeMobileMe:
        return QStringLiteral("MobileMe");
    default:
        return QStringLiteral("");
    }
}

QString QVAddressBookSource::nameOrType() const {
    return QVString::isNilOrEmpty(name()) ? typeDescription() : name();
}

bool QVAddressBookSource::isWritable() const {
    if (type() == addressbook::kSourceTypeCardDav && QVString::isNilOrEmpty(name()))
        return false;
    // A type with any bit of the searchable mask set counts as read-only. An unnamed CardDAV
    // source is refused before this test.
    return (type() & addressbook::kSourceTypeSearchableMask) == 0;
}
