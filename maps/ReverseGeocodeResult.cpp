/*
 * Reads a reverse-geocoding reply into a name and a distance. It takes the result map's nearest
 * address and nearest place, names each, and keeps the nearer one. Both names go through the
 * word-capitals step.
 */
#include "ReverseGeocodeResult.h"

#include "platform/foundation/Format.h"

namespace {

// Only a blank or a digit starts a word. "o'NEIL" becomes "O'neil", because the apostrophe does
// not start one.
const QString kWordBreaks = QStringLiteral(" 0123456789");

QString text(const QVariantMap& dictionary, const char* key) {
    return dictionary.value(QLatin1String(key)).toString();
}

double distanceIn(const QVariantMap& dictionary) {
    return dictionary.value(QStringLiteral("Distance")).toDouble();
}

} // namespace

ReverseGeocodeResult::ReverseGeocodeResult(QString name, double distance)
    : m_name(std::move(name))
    , m_distance(distance) {}

std::optional<ReverseGeocodeResult> ReverseGeocodeResult::resultFromDictionary(const QVariantMap& reply) {
    const QVariant result = reply.value(kResultKey);
    // A missing or null result gives nothing.
    if (!isNotNull(result)) {
        return std::nullopt;
    }
    // A result that is not a map reads as empty, so both lookups come back missing and nothing is
    // returned.
    const QVariant address = result.toMap().value(kNearestAddressKey);
    const QVariant place = result.toMap().value(kNearestPlaceNameKey);
    std::optional<ReverseGeocodeResult> addressResult;
    std::optional<ReverseGeocodeResult> placeResult;
    if (isNotNull(address)) {
        addressResult.emplace(buildAddressName(address.toMap()), distanceIn(address.toMap()));
    }
    if (isNotNull(place)) {
        placeResult.emplace(buildPlaceName(place.toMap()), distanceIn(place.toMap()));
    }
    if (addressResult && placeResult) {
        // A tie goes to the address: the place wins only when strictly nearer.
        return placeResult->distance() < addressResult->distance() ? placeResult : addressResult;
    }
    // Whichever one was found, or nothing when neither was.
    return addressResult ? addressResult : placeResult;
}

QString ReverseGeocodeResult::buildAddressName(const QVariantMap& address) {
    const QString house = text(address, "House");
    // A non-empty "House" replaces "RoadName" entirely.
    const QString street = house.isEmpty() ? text(address, "RoadName") : house;
    // House "MAIN ROAD 5", zip "1234" and municipality "TOWN" give "Main Road 5, 1234 Town".
    return fixCapitalizationFor(foundation::Format::fill(
        QStringLiteral("%@, %@ %@"), {street, text(address, "Zip"), text(address, "MunicipalityName")}));
}

QString ReverseGeocodeResult::buildPlaceName(const QVariantMap& place) {
    return fixCapitalizationFor(text(place, "Name"));
}

QString ReverseGeocodeResult::fixCapitalizationFor(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    QString fixed;
    fixed.reserve(text.size());
    bool wordStart = true;
    for (const QChar character : text) {
        if (kWordBreaks.contains(character)) {
            fixed += character;
            wordStart = true;
        } else {
            // A comma after a digit is upper-cased too, which leaves it unchanged.
            fixed += wordStart ? character.toUpper() : character.toLower();
            wordStart = false;
        }
    }
    return fixed;
}

bool ReverseGeocodeResult::isNotNull(const QVariant& value) {
    // Both a missing key (invalid) and an explicit null count as absent.
    return value.isValid() && !value.isNull();
}

QString ReverseGeocodeResult::description() const {
    // The distance shows one decimal, e.g. "Main Road 5 (12.3)m".
    return foundation::Format::fill(QStringLiteral("%@ (%.1f)m"), {m_name, m_distance});
}
