#pragma once

// Reads and writes a person's fields as vCard 4.0 text (N, FN, ORG, NOTE, TEL, EMAIL, ADR, URL,
// IMPP, PHOTO as PNG data). Labels travel as TYPE (mobile, home, work) or X-LABEL (any other).
// What write gives, read gives back equal. Any thread.

#include <optional>

#include <QByteArray>

#include "PersonData.h"

namespace addressbook {

class VCard {
public:
    // UTF-8 text with CRLF line ends, folded at 75 octets.
    static QByteArray write(const PersonData& person);
    // Nothing when the text is not one vCard (BEGIN:VCARD ... END:VCARD).
    static std::optional<PersonData> read(const QByteArray& utf8);
    // The stored card with the lines of every field in which the person differs from it written
    // anew, and every other line (properties this class does not know, a picture it cannot use, a
    // line it cannot parse, bytes that are no UTF-8) kept byte for byte; what read gives of it is the
    // person. A stored text that is no vCard is written anew.
    static QByteArray update(const QByteArray& stored, const PersonData& person);
};

} // namespace addressbook
