#pragma once

// The field values of one person: text properties, multi-value properties and image data.
// Values are kept in one normal form, so that what is stored reads back equal: an empty text or
// an empty list is no value at all, and map values keep only their known, non-empty keys.

#include <optional>

#include <QByteArray>
#include <QMap>

#include "Property.h"

namespace addressbook {

class PersonData {
public:
    // The text of a text property; a null string when unset.
    QString text(Property property) const { return m_texts.value(property); }
    void setText(Property property, const QString& text);

    // The values of a multi-value property; nothing when unset.
    std::optional<MultiValue> multiValue(Property property) const;
    // False, and no change, when a value is not of the property's kind (a string, or a map).
    bool setMultiValue(Property property, const MultiValue& values);

    const QByteArray& imageData() const { return m_imageData; }
    void setImageData(const QByteArray& data) { m_imageData = data; }

    // First and last name joined by a blank; the organisation when both are empty.
    QString compositeName() const;

    // Sets here every field in which changed differs from base. False, and no change, when such a
    // field here differs from both: someone else changed it too since base was read.
    bool applyChanges(const PersonData& base, const PersonData& changed);

    bool operator==(const PersonData&) const = default;

private:
    QMap<Property, QString> m_texts;
    QMap<Property, MultiValue> m_multiValues;
    QByteArray m_imageData;
};

} // namespace addressbook
