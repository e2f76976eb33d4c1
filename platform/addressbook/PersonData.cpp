#include "PersonData.h"

#include <QStringList>

namespace addressbook {
namespace {

QStringList knownKeys(Property property) {
    if (property == Property::Address)
        return {kAddressStreetKey, kAddressCityKey, kAddressZipKey, kAddressCountryKey};
    return {kInstantMessageServiceKey, kInstantMessageUsernameKey};
}

// The value in normal form, or an invalid QVariant when it is not of the property's kind.
QVariant normalizedValue(Property property, const QVariant& value) {
    if (!holdsMapValues(property))
        return value.typeId() == QMetaType::QString ? value : QVariant();
    if (value.typeId() != QMetaType::QVariantMap)
        return {};
    const QVariantMap map = value.toMap();
    QVariantMap kept;
    for (const QString& key : knownKeys(property)) {
        const QVariant field = map.value(key);
        if (field.isValid() && field.typeId() != QMetaType::QString)
            return {};
        if (!field.toString().isEmpty())
            kept.insert(key, field.toString());
    }
    return kept;
}

} // namespace

void PersonData::setText(Property property, const QString& text) {
    if (text.isEmpty())
        m_texts.remove(property);
    else
        m_texts.insert(property, text);
}

std::optional<MultiValue> PersonData::multiValue(Property property) const {
    const auto found = m_multiValues.constFind(property);
    if (found == m_multiValues.cend())
        return std::nullopt;
    return *found;
}

bool PersonData::setMultiValue(Property property, const MultiValue& values) {
    if (isTextProperty(property))
        return false;
    MultiValue normalized;
    for (const LabeledValue& entry : values) {
        const QVariant value = normalizedValue(property, entry.value);
        if (!value.isValid())
            return false;
        normalized.append({entry.label, value});
    }
    if (normalized.isEmpty())
        m_multiValues.remove(property);
    else
        m_multiValues.insert(property, normalized);
    return true;
}

QString PersonData::compositeName() const {
    QStringList names;
    for (Property property : {Property::FirstName, Property::LastName}) {
        if (!text(property).isEmpty())
            names.append(text(property));
    }
    if (names.isEmpty())
        return text(Property::Organization);
    return names.join(QLatin1Char(' '));
}

} // namespace addressbook
