/*
 * Scores a contact against an entry. comparedFieldsOf reduces a person or company to its name and
 * numbers. compareNames counts the name words found in the contact's name and organisation, joined
 * into one text. compareNumbers counts the entry's numbers found in the contact's list of numbers.
 * getHitsForEntry adds the two counts and keeps the total as hits.
 */
#include "AddressBookFilteredContact.h"

#include <QRegularExpression>

#include "client/model/CompanyEntry.h"
#include "client/model/PersonEntry.h"
#include "lib/QVString.h"

namespace {

// Words of one or two characters, such as initials, are not counted, as they would turn up in too
// many contacts.
constexpr qsizetype kShortestNameWord = 3;

// What a person and a company offer for comparing.
struct ComparedFields {
    QString name;
    QStringList numbers; // the phone number, then every contact point's value
};

template <typename NamedEntry> ComparedFields comparedFieldsOf(const NamedEntry& entry) {
    // The phone number is kept even when empty; compareNumbers skips empty numbers.
    ComparedFields fields{entry.name, {entry.phoneNumber}};
    for (const ContactPoint& point : entry.contactPoints)
        fields.numbers.append(point.value);
    return fields;
}

// dynamic_cast tells the kinds apart; a null entry or any other kind gives no fields, so a score
// of 0.
std::optional<ComparedFields> comparedFieldsOf(const Entry* entry) {
    if (const auto* person = dynamic_cast<const PersonEntry*>(entry))
        return comparedFieldsOf(*person);
    if (const auto* company = dynamic_cast<const CompanyEntry*>(entry))
        return comparedFieldsOf(*company);
    return std::nullopt;
}

} // namespace

AddressBookFilteredContact::AddressBookFilteredContact(const QVAddressBookContact& contact)
    : m_contact(contact) {}

qint64 AddressBookFilteredContact::getHitsForEntry(const Entry* entry) {
    const std::optional<ComparedFields> fields = comparedFieldsOf(entry);
    m_hits = fields ? compareNames(fields->name) + compareNumbers(fields->numbers) : 0;
    return m_hits;
}

qint64 AddressBookFilteredContact::compareNames(const QString& name) const {
    static const QRegularExpression kNameSeparators(QStringLiteral("[ \\-,.]"));
    QStringList contactTexts;
    // Empty parts are left out, so the join adds no stray spaces.
    for (const QString& text : {m_contact.compositeName(), m_contact.organization()}) {
        if (!text.isEmpty())
            contactTexts.append(text);
    }
    const QString contactText = contactTexts.join(QLatin1Char(' '));
    qint64 hits = 0;
    // Splits on spaces, hyphens, commas and dots: "North-West, Inc." gives North, West, an empty
    // word, Inc and another empty word. The empty words are too short; each of the others counts
    // if found.
    for (const QString& word : name.split(kNameSeparators)) {
        if (word.size() >= kShortestNameWord && QVString::containsStringCaseInsensitive(contactText, word))
            ++hits;
    }
    return hits;
}

qint64 AddressBookFilteredContact::compareNumbers(const QStringList& numbers) const {
    // Each entry number counts once however often it occurs among the contact's numbers, but a
    // number listed twice in the entry counts twice.
    const QString contactNumbers = m_contact.numbersListAsString();
    qint64 hits = 0;
    for (const QString& number : numbers) {
        // An empty text is found in any text, so it would count for every contact.
        if (!number.isEmpty() && QVString::containsNilSafeString(contactNumbers, number))
            ++hits;
    }
    return hits;
}
