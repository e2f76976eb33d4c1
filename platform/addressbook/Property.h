#pragma once

// The properties of a person record, the labels of its multi-value entries and the keys of its
// dictionary values (postal addresses, instant-message handles).

#include <QList>
#include <QString>
#include <QVariant>

namespace addressbook {

enum class Property {
    FirstName,
    LastName,
    Organization,
    Note,
    Phone,
    Email,
    Url,
    Address,
    InstantMessage,
};

// Text properties hold one string; the others hold a list of labelled values.
bool isTextProperty(Property property);
// Postal addresses and instant-message handles hold maps; phones, e-mails and URLs hold strings.
bool holdsMapValues(Property property);

inline const QString kMobileLabel = QStringLiteral("mobile");
inline const QString kHomeLabel = QStringLiteral("home");
inline const QString kWorkLabel = QStringLiteral("work");
inline const QString kMainLabel = QStringLiteral("main");
inline const QString kHomePageLabel = QStringLiteral("home page");
inline const QString kOtherLabel = QStringLiteral("other");

// Keys of a postal-address value.
inline const QString kAddressStreetKey = QStringLiteral("Street");
inline const QString kAddressCityKey = QStringLiteral("City");
inline const QString kAddressZipKey = QStringLiteral("ZIP");
inline const QString kAddressCountryKey = QStringLiteral("Country");

// Keys of an instant-message value, and the social network's service name.
inline const QString kInstantMessageServiceKey = QStringLiteral("service");
inline const QString kInstantMessageUsernameKey = QStringLiteral("username");
inline const QString kInstantMessageServiceFacebook = QStringLiteral("Facebook");

// One entry of a multi-value property.
struct LabeledValue {
    QString label;
    QVariant value;

    bool operator==(const LabeledValue&) const = default;
};

// Hashes the label and the value's text, or a map value's keys and texts: the values a person holds.
size_t qHash(const LabeledValue& entry, size_t seed = 0);

using MultiValue = QList<LabeledValue>;

} // namespace addressbook
