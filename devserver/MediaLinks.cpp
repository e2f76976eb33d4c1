/*
 * Rebuilds a JSON object, turning relative media addresses into absolute ones under the base URL.
 * absolute and absoluteValue recurse into each other, and resolved does the single conversion.
 */
#include "MediaLinks.h"

#include <QJsonArray>
#include <QSet>

namespace devserver {

namespace {
// Keys whose text is a media or campaign address, and the key whose array holds media addresses.
const QSet<QString> kMediaAddressKeys{QStringLiteral("imageUri"),  QStringLiteral("thumnailUri"),
                                      QStringLiteral("videoUri"),  QStringLiteral("imagePath"),
                                      QStringLiteral("thumbnail"), QStringLiteral("touchUrl"),
                                      QStringLiteral("tabletUrl")};
const QString kMediaAddressListKey = QStringLiteral("profilePictures");
} // namespace

MediaLinks::MediaLinks(QUrl baseUrl)
    : m_baseUrl(std::move(baseUrl)) {}

QJsonObject MediaLinks::absolute(const QJsonObject& object) const {
    QJsonObject result;
    for (auto it = object.begin(); it != object.end(); ++it)
        result.insert(it.key(), absoluteValue(it.key(), it.value()));
    return result;
}

// Array elements inherit the key that holds the array, so an array under "imageUri" is resolved
// element by element. Nested objects start over with their own keys.
QJsonValue MediaLinks::absoluteValue(const QString& key, const QJsonValue& value) const {
    if (value.isObject())
        return absolute(value.toObject());
    if (value.isArray()) {
        QJsonArray array;
        // Elements of "profilePictures" are resolved directly as addresses, although that key is
        // not in the media key set.
        for (const QJsonValue& element : value.toArray())
            array.append(key == kMediaAddressListKey ? resolved(element) : absoluteValue(key, element));
        return array;
    }
    return kMediaAddressKeys.contains(key) ? resolved(value) : value;
}

QJsonValue MediaLinks::resolved(const QJsonValue& address) const {
    // Non-string values and addresses that already carry a scheme come back unchanged, so a second
    // pass does not alter them.
    if (!address.isString() || !QUrl(address.toString()).isRelative())
        return address;
    // Resolution follows URL rules, so the base's path matters. A base path without a trailing
    // slash loses its last segment in the result.
    return m_baseUrl.resolved(QUrl(address.toString())).toString();
}

} // namespace devserver
