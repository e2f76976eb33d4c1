// Feeds arbitrary text to the phone number parser and every form of the number it gives. The input's first
// line is the number, the rest the country letters it is dialled from.

#include <optional>

#include "client/phone/Phonenumber.h"

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const QString text = input.firstLine();
    Phonenumber::isValidNumber(text);
    Phonenumber::isValidMobileNumber(text);
    Phonenumber::numberIsPrefixed(text);
    const std::optional<Phonenumber> number = Phonenumber::number(text);
    FuzzInput::require(number.has_value() == !Phonenumber::stripNumberForIllagalCharacters(text).isEmpty(),
                       "a number is parsed exactly when something is left without the separators");
    if (!number)
        return 0;
    number->fullNumber();
    number->fullNumberWithCountryCode(input.rest(), false);
    number->fullNumberWithCountryCode(input.rest(), true);
    number->displayFormatWithOptionalIntPrefix();
    number->formatNumber();
    number->isNorwegianNumber();
    number->isValidMobileNumber();
    return 0;
}
