// Feeds arbitrary bytes, as the reverse-geocoding service's JSON reply, to the reader of its result.

#include <QJsonDocument>
#include <QJsonObject>

#include "maps/ReverseGeocodeResult.h"

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const QVariantMap reply = QJsonDocument::fromJson(input.bytes()).object().toVariantMap();
    if (const std::optional<ReverseGeocodeResult> result = ReverseGeocodeResult::resultFromDictionary(reply))
        result->description();
    return 0;
}
