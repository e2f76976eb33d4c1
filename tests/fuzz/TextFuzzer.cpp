// Feeds arbitrary text to the text utilities. The input's first line is the text, the rest the part looked
// for in it. HTML entities must decode back to the text they encoded.

#include "lib/QVString.h"

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const QString text = input.firstLine();
    const QString part = input.rest();

    QVString::formattedDistance(QVString::doubleValue(text));
    QVString::formatDate(QVString::dateValue(text));
    QVString::urlEncodeValue(text);
    QVString::trimWhitespaces(text);
    QVString::containsNilSafeString(text, part);
    QVString::containsStringCaseInsensitive(text, part);
    QVString::startsWithString(text, part);
    QVString::decodeHtmlEntities(text);
    FuzzInput::require(QVString::decodeHtmlEntities(QVString::encodeHtmlEntitites(text)) == text,
                       "HTML entities decode back to the text they encoded");
    for (const QVRange range : {QVString::rangeToFirstOccurrenceOfChar(text, part),
                                QVString::rangeToSecondOccurrenceOfChar(text, part),
                                QVString::rangeFromLastOccurrenceOfChar(text, part)})
        QVString::upperCasedInRange(text, range);
    return 0;
}
