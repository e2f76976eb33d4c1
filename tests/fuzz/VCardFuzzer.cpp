// Feeds arbitrary bytes to the vCard reader. Whatever it reads must write and read back equal; an
// update that changes nothing keeps the text byte for byte, and one that changes fields reads back
// as the changed person.

#include <optional>

#include "platform/addressbook/VCard.h"

#include "FuzzInput.h"

using namespace addressbook;

namespace {

// Some fields changed, some emptied, a list's entry dropped and one added.
PersonData edited(PersonData person) {
    person.setText(Property::FirstName, person.text(Property::FirstName) + QStringLiteral("ø"));
    person.setText(Property::Note, QString());
    MultiValue phones = person.multiValue(Property::Phone).value_or(MultiValue());
    if (!phones.isEmpty())
        phones.removeFirst();
    phones.append({kWorkLabel, QStringLiteral("+47 22 33 44 55")});
    person.setMultiValue(Property::Phone, phones);
    person.setMultiValue(Property::Email, MultiValue());
    person.setImageData(person.imageData().isEmpty() ? QByteArray("png") : QByteArray());
    return person;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const std::optional<PersonData> person = VCard::read(input.bytes());
    if (!person)
        return 0;
    FuzzInput::require(VCard::read(VCard::write(*person)) == person,
                       "a person read writes and reads back equal");
    FuzzInput::require(VCard::update(input.bytes(), *person) == input.bytes(),
                       "an update without a change keeps the text as it is");
    for (const PersonData& changed : {edited(*person), PersonData()})
        FuzzInput::require(VCard::read(VCard::update(input.bytes(), changed)) == changed,
                           "an updated card reads back as the changed person");
    return 0;
}
