#pragma once

// One source of the address book (the local one, an Exchange account and so on): an id, a name
// and the integer source type. A plain value; any thread.

#include <memory>

#include <QString>

namespace addressbook {

class Person;

inline constexpr qint64 kSourceTypeLocal = 0;
inline constexpr qint64 kSourceTypeExchange = 1;
inline constexpr qint64 kSourceTypeMobileMe = 2;
inline constexpr qint64 kSourceTypeCardDav = 4;
// Set in the type of a searchable, read-only source.
inline constexpr qint64 kSourceTypeSearchableMask = qint64(1) << 24;

class Source {
public:
    Source(qint64 recordId, QString name, qint64 type);

    qint64 recordId() const { return m_recordId; }
    const QString& name() const { return m_name; }
    qint64 type() const { return m_type; }

    // A new person of this source, owned by the caller and in no address book yet.
    std::shared_ptr<Person> createPerson() const;

private:
    qint64 m_recordId;
    QString m_name;
    qint64 m_type;
};

} // namespace addressbook
