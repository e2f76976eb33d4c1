/*
 * Builds the contact editor's fields from a person and writes the edited texts back into a person.
 * Each field is appended together with a Binding at the same index, so m_fields and m_bindings
 * always line up. A field counts as changed only while its text differs from the binding's
 * original. applyTo writes changed text properties directly, and rebuilds each list property that
 * has any changed field from the stored entries through editedEntries.
 */
#include "PersonForm.h"

#include <QSet>

namespace addressbook {
namespace {

// The key refers to one of the inline address-key constants, which live as long as the program.
struct AddressPart {
    const QString& key;
    const char* caption;
};

// This order is the order of the four fields each postal address gets.
const AddressPart kAddressParts[] = {
    {kAddressStreetKey, "gate"},
    {kAddressZipKey, "postnr."},
    {kAddressCityKey, "poststed"},
    {kAddressCountryKey, "land"},
};

// A known label gives its caption, any other non-empty label shows as it is, and an empty one
// shows like the other label: "work" gives "arbeid", "" gives "annet".
QString labelText(const QString& label) {
    const std::pair<const QString&, const char*> known[] = {
        {kMobileLabel, "mobil"}, {kHomeLabel, "hjem"},           {kWorkLabel, "arbeid"},
        {kMainLabel, "hoved"},   {kHomePageLabel, "hjemmeside"}, {kOtherLabel, "annet"},
    };
    for (const auto& [value, text] : known) {
        if (label == value)
            return QString::fromUtf8(text);
    }
    return label.isEmpty() ? QStringLiteral("annet") : label;
}

// A map value is empty when it has no keys, so an address whose parts were all cleared counts as
// empty.
bool isEmptyValue(const QVariant& value) {
    return value.typeId() == QMetaType::QVariantMap ? value.toMap().isEmpty() : value.toString().isEmpty();
}

} // namespace

PersonForm::PersonForm(const PersonData& person)
    : m_person(person) {
    // The three name fields share one section.
    const QString names = QStringLiteral("Navn");
    addTextField(names, QStringLiteral("Fornavn"), Property::FirstName, person);
    addTextField(names, QStringLiteral("Etternavn"), Property::LastName, person);
    addTextField(names, QStringLiteral("Firma"), Property::Organization, person);
    // Each list passes the label that an entry added through its empty field gets.
    addEntryFields(QStringLiteral("Telefon"), Property::Phone, kMobileLabel, person);
    addEntryFields(QStringLiteral("E-post"), Property::Email, kHomeLabel, person);
    addEntryFields(QStringLiteral("Adresse"), Property::Address, kHomeLabel, person);
    addEntryFields(QStringLiteral("Hjemmeside"), Property::Url, kHomePageLabel, person);
    addTextField(QStringLiteral("Notat"), QStringLiteral("Notat"), Property::Note, person);
}

void PersonForm::addTextField(const QString& section, const QString& caption, Property property,
                              const PersonData& person) {
    // The original is the current text, so the field starts unchanged.
    addField(section, caption, {property, -1, QString(), QString(), person.text(property)});
}

void PersonForm::addEntryFields(const QString& section, Property property, const QString& newLabel,
                                const PersonData& person) {
    // A person without the property gets just the empty field for a new entry.
    const MultiValue entries = person.multiValue(property).value_or(MultiValue());
    // The loop runs once more than there are entries: with two phone numbers, indexes 0 and 1 show
    // them and index 2 is the new one, with entry -1.
    for (qsizetype index = 0; index <= entries.size(); ++index) {
        const bool isNew = index == entries.size(); // the empty field for one more value comes last
        const qsizetype entry = isNew ? -1 : index;
        const QString label = labelText(isNew ? newLabel : entries.at(index).label);
        const QVariant value = isNew ? QVariant() : entries.at(index).value;
        if (property != Property::Address) {
            addField(section, label, {property, entry, QString(), newLabel, value.toString()});
            continue;
        }
        // A postal address gives four fields, captioned like "hjem, gate", each holding that key's
        // text or empty.
        for (const AddressPart& part : kAddressParts)
            addField(section, label + QStringLiteral(", ") + QLatin1String(part.caption),
                     {property, entry, part.key, newLabel, value.toMap().value(part.key).toString()});
    }
}

void PersonForm::addField(const QString& section, const QString& caption, const Binding& binding) {
    // The binding's original is the field's starting text; only the note keeps line breaks.
    m_fields.append({section, caption, binding.original, binding.property == Property::Note});
    m_bindings.append(binding);
}

void PersonForm::setText(qsizetype index, const QString& text) {
    // An index outside the fields is ignored.
    if (index >= 0 && index < m_fields.size())
        m_fields[index].text = text;
}

bool PersonForm::hasChanges() const {
    for (qsizetype index = 0; index < m_fields.size(); ++index) {
        if (isChanged(index))
            return true;
    }
    return false;
}

void PersonForm::applyTo(Person& person) const {
    // A set, so a property with several changed fields is rebuilt only once.
    QSet<Property> changedEntries;
    for (qsizetype index = 0; index < m_fields.size(); ++index) {
        if (!isChanged(index))
            continue;
        const Property property = m_bindings.at(index).property;
        if (isTextProperty(property))
            person.setText(property, m_fields.at(index).text);
        else
            changedEntries.insert(property);
    }
    for (Property property : changedEntries)
        person.setMultiValue(property, editedEntries(property));
}

MultiValue PersonForm::editedEntries(Property property) const {
    // Starts from the entries the form was built from, so an entry keeps its stored label when
    // only its value was edited.
    MultiValue entries = m_person.multiValue(property).value_or(MultiValue());
    LabeledValue added;
    for (qsizetype index = 0; index < m_fields.size(); ++index) {
        const Binding& binding = m_bindings.at(index);
        if (binding.property != property)
            continue;
        if (binding.entry == -1)
            added.label = binding.newLabel;
        // The new-entry fields fill added; the others write into the stored entry at the index
        // they were built with.
        LabeledValue& entry = binding.entry == -1 ? added : entries[binding.entry];
        const QString& text = m_fields.at(index).text;
        if (property != Property::Address) {
            entry.value = text;
            continue;
        }
        // A cleared part removes its key rather than storing an empty string, and keys the form
        // does not show stay in the map.
        QVariantMap address = entry.value.toMap();
        if (text.isEmpty())
            address.remove(binding.addressKey);
        else
            address.insert(binding.addressKey, text);
        entry.value = address;
    }
    // The new entry is always appended and then dropped here if empty, so an untouched new field
    // adds nothing; an entry the user cleared goes too.
    entries.append(added);
    entries.removeIf([](const LabeledValue& entry) { return isEmptyValue(entry.value); });
    return entries;
}

} // namespace addressbook
