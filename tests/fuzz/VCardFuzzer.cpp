// Feeds arbitrary bytes to the vCard reader. Whatever it reads must write and read back equal.

#include <optional>

#include "platform/addressbook/VCard.h"

#include "FuzzInput.h"

using addressbook::PersonData;
using addressbook::VCard;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    if (const std::optional<PersonData> person = VCard::read(input.bytes()))
        FuzzInput::require(VCard::read(VCard::write(*person)) == person,
                           "a person read writes and reads back equal");
    return 0;
}
