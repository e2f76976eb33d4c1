/*
 * Holds one address-book source's id, name and type, and makes new persons carrying its record id.
 */
#include "Source.h"

#include "Person.h"

namespace addressbook {

Source::Source(qint64 recordId, QString name, qint64 type)
    : m_recordId(recordId)
    , m_name(std::move(name))
    , m_type(type) {}

std::shared_ptr<Person> Source::createPerson() const {
    return Person::create(m_recordId);
}

} // namespace addressbook
