#include "VCard.h"

#include <array>

#include "VCardSyntax.h"

namespace addressbook {
namespace {

struct LabelType {
    const QString& label;
    const char* type;
};

// Labels that vCard's TYPE parameter names; any other label is written as X-LABEL.
const std::array<LabelType, 3> kLabelTypes = {{
    {kMobileLabel, "cell"},
    {kHomeLabel, "home"},
    {kWorkLabel, "work"},
}};

struct MultiValueName {
    Property property;
    const char* name;
};

const std::array<MultiValueName, 5> kMultiValueNames = {{
    {Property::Phone, "TEL"},
    {Property::Email, "EMAIL"},
    {Property::Url, "URL"},
    {Property::Address, "ADR"},
    {Property::InstantMessage, "IMPP"},
}};

const QString kServiceTypeParameter = QStringLiteral("X-SERVICE-TYPE");
const QString kLabelParameter = QStringLiteral("X-LABEL");
const QString kTypeParameter = QStringLiteral("TYPE");
const QLatin1String kPngDataPrefix("data:image/png;base64,");

QString labelParameter(const QString& label) {
    if (label.isEmpty())
        return {};
    for (const LabelType& known : kLabelTypes) {
        if (label == known.label)
            return QStringLiteral(";TYPE=") + QLatin1String(known.type);
    }
    return QLatin1Char(';') + kLabelParameter + QLatin1Char('=') + VCardSyntax::quoteParameterValue(label);
}

QString labelFromParameters(const VCardContentLine& line) {
    if (line.parameters.contains(kLabelParameter))
        return line.parameters.value(kLabelParameter);
    const QStringList types = line.parameters.values(kTypeParameter);
    for (const LabelType& known : kLabelTypes) {
        if (types.contains(QLatin1String(known.type), Qt::CaseInsensitive))
            return known.label;
    }
    return {};
}

QString joinEscaped(const QStringList& components) {
    QStringList escaped;
    for (const QString& component : components)
        escaped.append(VCardSyntax::escapeText(component));
    return escaped.join(QLatin1Char(';'));
}

// The name, parameters and value of one multi-value entry.
QString multiValueLine(Property property, const char* name, const LabeledValue& entry) {
    QString line = QLatin1String(name);
    if (property == Property::Phone)
        line += QStringLiteral(";VALUE=text");
    line += labelParameter(entry.label);
    const QVariantMap map = entry.value.toMap();
    switch (property) {
    case Property::Address:
        return line + QStringLiteral(":;;") +
               joinEscaped({map.value(kAddressStreetKey).toString(), map.value(kAddressCityKey).toString(),
                            QString(), map.value(kAddressZipKey).toString(),
                            map.value(kAddressCountryKey).toString()});
    case Property::InstantMessage:
        return line + QLatin1Char(';') + kServiceTypeParameter + QLatin1Char('=') +
               VCardSyntax::quoteParameterValue(map.value(kInstantMessageServiceKey).toString()) +
               QLatin1Char(':') + VCardSyntax::escapeText(map.value(kInstantMessageUsernameKey).toString());
    default:
        return line + QLatin1Char(':') + VCardSyntax::escapeText(entry.value.toString());
    }
}

QVariant multiValueFromLine(Property property, const VCardContentLine& line) {
    if (property == Property::Address) {
        const QStringList parts = VCardSyntax::splitComponents(line.value);
        QVariantMap address;
        const std::array<std::pair<const QString&, int>, 4> fields = {
            {{kAddressStreetKey, 2}, {kAddressCityKey, 3}, {kAddressZipKey, 5}, {kAddressCountryKey, 6}}};
        for (const auto& [key, index] : fields) {
            if (!parts.value(index).isEmpty())
                address.insert(key, parts.value(index));
        }
        return address;
    }
    if (property == Property::InstantMessage) {
        QVariantMap handle;
        handle.insert(kInstantMessageServiceKey, line.parameters.value(kServiceTypeParameter));
        handle.insert(kInstantMessageUsernameKey, VCardSyntax::unescapeText(line.value));
        return handle;
    }
    return VCardSyntax::unescapeText(line.value);
}

void appendLine(QByteArray& text, const QString& line) {
    text.append(VCardSyntax::foldLine(line));
}

void appendTextLine(QByteArray& text, const char* name, const QString& value) {
    if (!value.isEmpty())
        appendLine(text, QLatin1String(name) + QLatin1Char(':') + VCardSyntax::escapeText(value));
}

// Reads one content line into the person and the multi-value lists being collected.
void readLine(const VCardContentLine& line, PersonData& person, QMap<Property, MultiValue>& multiValues) {
    if (line.name == QLatin1String("N")) {
        const QStringList names = VCardSyntax::splitComponents(line.value);
        person.setText(Property::LastName, names.value(0));
        person.setText(Property::FirstName, names.value(1));
    } else if (line.name == QLatin1String("ORG")) {
        person.setText(Property::Organization, VCardSyntax::splitComponents(line.value).value(0));
    } else if (line.name == QLatin1String("NOTE")) {
        person.setText(Property::Note, VCardSyntax::unescapeText(line.value));
    } else if (line.name == QLatin1String("PHOTO") && line.value.startsWith(kPngDataPrefix)) {
        person.setImageData(QByteArray::fromBase64(line.value.mid(kPngDataPrefix.size()).toLatin1()));
    } else {
        for (const MultiValueName& known : kMultiValueNames) {
            if (line.name == QLatin1String(known.name))
                multiValues[known.property].append(
                    {labelFromParameters(line), multiValueFromLine(known.property, line)});
        }
    }
}

} // namespace

QByteArray VCard::write(const PersonData& person) {
    QByteArray text;
    appendLine(text, QStringLiteral("BEGIN:VCARD"));
    appendLine(text, QStringLiteral("VERSION:4.0"));
    appendLine(text, QStringLiteral("FN:") + VCardSyntax::escapeText(person.compositeName()));
    const QString first = person.text(Property::FirstName);
    const QString last = person.text(Property::LastName);
    if (!first.isEmpty() || !last.isEmpty())
        appendLine(text, QStringLiteral("N:") + joinEscaped({last, first, QString(), QString(), QString()}));
    appendTextLine(text, "ORG", person.text(Property::Organization));
    for (const MultiValueName& known : kMultiValueNames) {
        for (const LabeledValue& entry : person.multiValue(known.property).value_or(MultiValue()))
            appendLine(text, multiValueLine(known.property, known.name, entry));
    }
    appendTextLine(text, "NOTE", person.text(Property::Note));
    if (!person.imageData().isEmpty())
        appendLine(text, QStringLiteral("PHOTO:") + kPngDataPrefix +
                             QString::fromLatin1(person.imageData().toBase64()));
    appendLine(text, QStringLiteral("END:VCARD"));
    return text;
}

std::optional<PersonData> VCard::read(const QByteArray& utf8) {
    const QStringList lines = VCardSyntax::unfoldLines(QString::fromUtf8(utf8));
    if (lines.size() < 2 || lines.first().compare(QLatin1String("BEGIN:VCARD"), Qt::CaseInsensitive) != 0 ||
        lines.last().compare(QLatin1String("END:VCARD"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    PersonData person;
    QMap<Property, MultiValue> multiValues;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        if (const auto line = VCardSyntax::parseContentLine(lines.at(i)))
            readLine(*line, person, multiValues);
    }
    for (auto it = multiValues.cbegin(); it != multiValues.cend(); ++it)
        person.setMultiValue(it.key(), it.value());
    return person;
}

} // namespace addressbook
