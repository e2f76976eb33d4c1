/*
 * Tests PersonForm, which turns a person's data into a flat list of labelled text fields and
 * writes the edits back. samplePerson mixes standard labels, a custom phone label, an address and
 * an unlabelled instant message. fieldIndex finds a field by section, caption and occurrence.
 * personWith copies the data into a Person, so the result of applyTo can be compared with what it
 * started from.
 */
#include <gtest/gtest.h>

#include "platform/addressbook/PersonForm.h"

using namespace addressbook;

namespace {

// The custom label hytta sits beside a standard one, and the instant message has no label. The
// form shows no field for the instant message but must keep it when writing back.
PersonData samplePerson() {
    PersonData person;
    person.setText(Property::FirstName, QStringLiteral("Kari"));
    person.setText(Property::Note, QStringLiteral("linje 1\nlinje 2"));
    person.setMultiValue(Property::Phone, {{kWorkLabel, QStringLiteral("22 33 44 55")},
                                           {QStringLiteral("hytta"), QStringLiteral("61")}});
    person.setMultiValue(Property::Address,
                         {{kWorkLabel, QVariantMap{{kAddressStreetKey, QStringLiteral("Storgata 1")},
                                                   {kAddressCityKey, QStringLiteral("Oslo")}}}});
    person.setMultiValue(Property::InstantMessage,
                         {{QString(), QVariantMap{{kInstantMessageServiceKey, QStringLiteral("Skype")},
                                                  {kInstantMessageUsernameKey, QStringLiteral("kari")}}}});
    return person;
}

// occurrence counts matches to skip: with occurrence 1 the first match only brings it down to 0,
// and the second match is returned. If nothing matches, a failure is recorded and -1 is returned.
qsizetype fieldIndex(const PersonForm& form, const QString& section, const QString& caption,
                     int occurrence = 0) {
    for (qsizetype index = 0; index < form.fields().size(); ++index) {
        const PersonForm::Field& field = form.fields().at(index);
        if (field.section == section && field.caption == caption && occurrence-- == 0)
            return index;
    }
    ADD_FAILURE() << "no field " << caption.toStdString() << " in " << section.toStdString();
    return -1;
}

// Copies only the listed text and multi-value properties. An absent multi-value is set as an empty
// MultiValue.
std::shared_ptr<Person> personWith(const PersonData& data) {
    std::shared_ptr<Person> person = Person::create();
    for (Property property :
         {Property::FirstName, Property::LastName, Property::Organization, Property::Note})
        person->setText(property, data.text(property));
    for (Property property :
         {Property::Phone, Property::Email, Property::Url, Property::Address, Property::InstantMessage})
        person->setMultiValue(property, data.multiValue(property).value_or(MultiValue()));
    return person;
}

} // namespace

// Each stored value appears under its label, and a section gets a blank field to add one more:
// Telefon gains mobil, the empty E-post section gets hjem, and Adresse gains a whole blank home
// address. An address splits into gate, postnr., poststed and land fields under one label. The
// instant message gets no field at all.
TEST(PersonFormTest, ShowsEveryEditableValueWithItsLabelAndAnEmptyFieldToAddOneMore) {
    const PersonForm form(samplePerson());
    QStringList shown;
    for (const PersonForm::Field& field : form.fields())
        shown.append(field.section + QLatin1Char('/') + field.caption + QLatin1Char('=') + field.text);
    EXPECT_EQ(shown, QStringList({
                         QStringLiteral("Navn/Fornavn=Kari"),
                         QStringLiteral("Navn/Etternavn="),
                         QStringLiteral("Navn/Firma="),
                         QStringLiteral("Telefon/arbeid=22 33 44 55"),
                         QStringLiteral("Telefon/hytta=61"),
                         QStringLiteral("Telefon/mobil="),
                         QStringLiteral("E-post/hjem="),
                         QStringLiteral("Adresse/arbeid, gate=Storgata 1"),
                         QStringLiteral("Adresse/arbeid, postnr.="),
                         QStringLiteral("Adresse/arbeid, poststed=Oslo"),
                         QStringLiteral("Adresse/arbeid, land="),
                         QStringLiteral("Adresse/hjem, gate="),
                         QStringLiteral("Adresse/hjem, postnr.="),
                         QStringLiteral("Adresse/hjem, poststed="),
                         QStringLiteral("Adresse/hjem, land="),
                         QStringLiteral("Hjemmeside/hjemmeside="),
                         QStringLiteral("Notat/Notat=linje 1\nlinje 2"),
                     }));
}

// Clearing the work number drops that entry. Filling the blank mobil field appends it after the
// remaining numbers. An address gains only the components that were filled, so the new home
// address holds just its country. The note, the instant message and the untouched first name stay
// as they were, and Email, never filled, stays absent.
TEST(PersonFormTest, WritesBackOnlyWhatChangedKeepingLabelsAndOrder) {
    const PersonData before = samplePerson();
    PersonForm form(before);
    form.setText(fieldIndex(form, QStringLiteral("Telefon"), QStringLiteral("arbeid")), QString());
    form.setText(fieldIndex(form, QStringLiteral("Telefon"), QStringLiteral("mobil")),
                 QStringLiteral("+47 912"));
    form.setText(fieldIndex(form, QStringLiteral("Adresse"), QStringLiteral("arbeid, postnr.")),
                 QStringLiteral("0150"));
    form.setText(fieldIndex(form, QStringLiteral("Adresse"), QStringLiteral("hjem, land")),
                 QStringLiteral("Norge"));
    form.setText(fieldIndex(form, QStringLiteral("Navn"), QStringLiteral("Etternavn")),
                 QStringLiteral("Nordmann"));
    // Any real difference from the original makes hasChanges true.
    EXPECT_TRUE(form.hasChanges());

    const std::shared_ptr<Person> person = personWith(before);
    form.applyTo(*person);

    EXPECT_EQ(person->text(Property::FirstName), QStringLiteral("Kari"));
    EXPECT_EQ(person->text(Property::LastName), QStringLiteral("Nordmann"));
    EXPECT_EQ(person->text(Property::Note), before.text(Property::Note));
    EXPECT_EQ(person->multiValue(Property::Phone),
              MultiValue({{QStringLiteral("hytta"), QStringLiteral("61")},
                          {kMobileLabel, QStringLiteral("+47 912")}}));
    EXPECT_EQ(person->multiValue(Property::Address),
              MultiValue({{kWorkLabel, QVariantMap{{kAddressStreetKey, QStringLiteral("Storgata 1")},
                                                   {kAddressZipKey, QStringLiteral("0150")},
                                                   {kAddressCityKey, QStringLiteral("Oslo")}}},
                          {kHomeLabel, QVariantMap{{kAddressCountryKey, QStringLiteral("Norge")}}}}));
    EXPECT_EQ(person->multiValue(Property::InstantMessage), before.multiValue(Property::InstantMessage));
    EXPECT_FALSE(person->multiValue(Property::Email).has_value());
}

// Setting the note to "x" and then back to its old text must count as no change. applyTo must then
// leave the data equal to the original.
TEST(PersonFormTest, UntouchedFormChangesNothing) {
    const PersonData before = samplePerson();
    PersonForm form(before);
    const qsizetype note = fieldIndex(form, QStringLiteral("Notat"), QStringLiteral("Notat"));
    form.setText(note, QStringLiteral("x"));
    form.setText(note, before.text(Property::Note));
    EXPECT_FALSE(form.hasChanges());
    const std::shared_ptr<Person> person = personWith(before);
    form.applyTo(*person);
    EXPECT_TRUE(person->data() == before);
}
