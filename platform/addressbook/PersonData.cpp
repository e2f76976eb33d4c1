/*
 * Keeps a person's field values in one normal form and merges one editor's changes into a record
 * that others may have changed. Values are checked and normalised before they are stored, so a
 * refused value changes nothing. applyChanges compares three copies (here, base and changed) field
 * by field, and looks for clashes in every field before it writes any of them.
 */
#include "PersonData.h"

#include <algorithm>

#include <QStringList>

namespace addressbook {
namespace {

QStringList knownKeys(Property property) {
    // Any map-valued property other than Address is read with the instant-message keys.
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
    // Unknown keys are dropped and empty strings are left out. For example, {Street: "A", City:
    // "", Foo: "x"} becomes {Street: "A"}. A map with only empty fields stays in the list, as an
    // empty map.
    for (const QString& key : knownKeys(property)) {
        const QVariant field = map.value(key);
        // A known key holding something other than a string makes the whole value invalid, so the
        // entry is refused rather than trimmed.
        if (field.isValid() && field.typeId() != QMetaType::QString)
            return {};
        if (!field.toString().isEmpty())
            kept.insert(key, field.toString());
    }
    return kept;
}

// A field that both the change and someone else changed, to different values.
template <typename Value> bool clashes(const Value& current, const Value& base, const Value& changed) {
    // With base "A" and changed "B", a current value of "C" clashes, while "A" (nobody else
    // changed it) and "B" (both made the same change) do not.
    return changed != base && current != base && current != changed;
}

template <typename Value>
bool clashesIn(const QMap<Property, Value>& current, const QMap<Property, Value>& base,
               const QMap<Property, Value>& changed) {
    // A property that exists only here has the same default in base and changed, so it cannot
    // clash and need not be listed. A key that appears in both lists is simply checked twice.
    const QList<Property> properties = base.keys() + changed.keys();
    return std::any_of(properties.cbegin(), properties.cend(), [&](Property property) {
        return clashes(current.value(property), base.value(property), changed.value(property));
    });
}

template <typename Value>
void applyIn(QMap<Property, Value>& current, const QMap<Property, Value>& base,
             const QMap<Property, Value>& changed) {
    for (Property property : base.keys() + changed.keys()) {
        if (changed.value(property) == base.value(property))
            continue;
        // A property that changed lacks was removed by the change, so it is removed here too.
        if (changed.contains(property))
            current.insert(property, changed.value(property));
        else
            current.remove(property);
    }
}

} // namespace

void PersonData::setText(Property property, const QString& text) {
    // An empty text is removed rather than stored, so that it compares equal to an unset one.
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
    // The list is normalised completely before anything is stored, so one bad entry leaves the old
    // value in place.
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
    // For example, "Ada" with no last name gives "Ada", and no names at all give the organisation,
    // which may itself be empty.
    for (Property property : {Property::FirstName, Property::LastName}) {
        if (!text(property).isEmpty())
            names.append(text(property));
    }
    if (names.isEmpty())
        return text(Property::Organization);
    return names.join(QLatin1Char(' '));
}

bool PersonData::applyChanges(const PersonData& base, const PersonData& changed) {
    // Every check runs before any write, so a refusal leaves all the fields as they were.
    if (clashesIn(m_texts, base.m_texts, changed.m_texts) ||
        clashesIn(m_multiValues, base.m_multiValues, changed.m_multiValues) ||
        clashes(m_imageData, base.m_imageData, changed.m_imageData))
        return false;
    applyIn(m_texts, base.m_texts, changed.m_texts);
    applyIn(m_multiValues, base.m_multiValues, changed.m_multiValues);
    if (changed.m_imageData != base.m_imageData)
        m_imageData = changed.m_imageData;
    return true;
}

} // namespace addressbook
