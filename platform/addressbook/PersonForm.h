#pragma once

// The fields that the contact editor shows for a person (names, organisation, numbers, e-mail
// addresses, postal addresses, home page and note), each with its section and caption, and how
// the edited texts go back into the person. Only what the user changed is written back, so
// values the editor does not show, or shows untouched, stay exactly as they were. Each list
// ends with an empty field for adding one more value. GUI thread, like the editor.

#include <QList>
#include <QString>

#include "Person.h"

namespace addressbook {

class PersonForm {
public:
    struct Field {
        QString section; // the section's title
        QString caption; // what the field holds: "Fornavn", a label such as "mobil", "Gate"
        QString text;
        bool multiline = false; // keeps the line breaks typed into it: the note's
    };

    explicit PersonForm(const PersonData& person);

    const QList<Field>& fields() const { return m_fields; }
    void setText(qsizetype index, const QString& text);
    bool hasChanges() const;

    // Writes the changed fields into the person.
    void applyTo(Person& person) const;

private:
    // Where a field's text goes: a text property, or one entry (or the new entry, index -1) of a
    // multi-value property, and for postal addresses one key of it.
    struct Binding {
        Property property;
        qsizetype entry = -1;
        QString addressKey;
        QString newLabel; // the label of the new entry
        QString original;
    };

    void addTextField(const QString& section, const QString& caption, Property property,
                      const PersonData& person);
    void addEntryFields(const QString& section, Property property, const QString& newLabel,
                        const PersonData& person);
    void addField(const QString& section, const QString& caption, const Binding& binding);
    bool isChanged(qsizetype index) const { return m_fields.at(index).text != m_bindings.at(index).original; }
    MultiValue editedEntries(Property property) const;

    PersonData m_person;
    QList<Field> m_fields;
    QList<Binding> m_bindings;
};

} // namespace addressbook
