#include "VCard.h"

#include <algorithm>
#include <array>
#include <functional>

#include <QHash>

#include "VCardLines.h"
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

// A parameter that describes a line's value rather than what the line is: its transfer encoding,
// character set, value type, media type or sort strings. A value written anew is plain UTF-8 text,
// of which at most one value of each such parameter still holds.
struct ValueParameter {
    QString name;
    QString holdingValue;      // none when empty
    QStringList unnamedValues; // the values that vCard 2.1 may write without the name
};

const QList<ValueParameter> kValueParameters = {
    {QStringLiteral("ENCODING"),
     QStringLiteral("8BIT"),
     {QStringLiteral("7BIT"), QStringLiteral("8BIT"), QStringLiteral("QUOTED-PRINTABLE"),
      QStringLiteral("BASE64")}},
    {QStringLiteral("CHARSET"), QStringLiteral("UTF-8"), {}},
    {QStringLiteral("VALUE"),
     QStringLiteral("TEXT"),
     {QStringLiteral("INLINE"), QStringLiteral("URL"), QStringLiteral("CONTENT-ID"), QStringLiteral("CID")}},
    {QStringLiteral("MEDIATYPE"), QString(), {}},
    {QStringLiteral("SORT-AS"), QString(), {}},
};

// Whether a stored parameter ("NAME=value", or a vCard 2.1 value alone) still holds of a value written
// anew. Those that say what the line is (TYPE, PREF, LANGUAGE, ALTID, PID, X-...) always do.
bool holdsOfNewValue(const QString& parameter) {
    const qsizetype equals = parameter.indexOf(u'=');
    const QString name = parameter.left(equals).toUpper();
    const QString value = parameter.mid(equals + 1).remove(u'"'); // all of it when it has no name
    for (const ValueParameter& known : kValueParameters) {
        if (equals < 0 ? known.unnamedValues.contains(value, Qt::CaseInsensitive) : name == known.name)
            return value.compare(known.holdingValue, Qt::CaseInsensitive) == 0;
    }
    return true;
}

// A stored line's group, name and the parameters that still hold of a value written anew.
QString headForNewValue(const QString& storedHead) {
    QStringList parts = VCardSyntax::splitHead(storedHead); // the group and name first
    parts.erase(std::remove_if(parts.begin() + 1, parts.end(),
                               [](const QString& parameter) { return !holdsOfNewValue(parameter); }),
                parts.end());
    return parts.join(u';');
}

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

std::optional<PersonData> readLines(const VCardLines& lines) {
    if (!lines.isVCard())
        return std::nullopt;
    PersonData person;
    QMap<Property, MultiValue> multiValues;
    for (const qsizetype line : lines.contentLines())
        readLine(lines.content(line), person, multiValues);
    for (auto it = multiValues.cbegin(); it != multiValues.cend(); ++it)
        person.setMultiValue(it.key(), it.value());
    return person;
}

QString photoLine(const QByteArray& png) {
    return QStringLiteral("PHOTO:") + kPngDataPrefix + QString::fromLatin1(png.toBase64());
}

// The value of a one-line field from the value of its line as stored (empty when there is none);
// nothing when the field needs no line.
using LineValue = std::function<std::optional<QString>(const QString& storedValue)>;

// A one-line field's new value goes into its last line, the one a reader takes, keeping that line's
// group, name and the parameters that hold of the new value; without a line it gets one. A field that
// needs no line loses them all, so that no earlier one takes over.
void updateOneLineField(VCardLines& lines, const QString& name, const LineValue& lineValue) {
    const QList<qsizetype> named = lines.linesNamed(name);
    const std::optional<QString> value =
        lineValue(named.isEmpty() ? QString() : lines.content(named.last()).value);
    if (!value) {
        for (const qsizetype line : named)
            lines.drop(line);
    } else if (named.isEmpty()) {
        lines.insertAfter(lines.lastLineBeforeEnd(), name + QLatin1Char(':') + *value);
    } else {
        lines.rewrite(named.last(), headForNewValue(lines.head(named.last())) + QLatin1Char(':') + *value);
    }
}

// A structured value with some components replaced and the others as stored; nothing when every
// component is empty.
std::optional<QString> withComponents(const QString& storedValue, const QList<std::pair<int, QString>>& set) {
    QStringList components = VCardSyntax::splitComponents(storedValue);
    for (const auto& [index, component] : set) {
        while (components.size() <= index)
            components.append(QString());
        components[index] = component;
    }
    if (std::all_of(components.cbegin(), components.cend(), [](const QString& c) { return c.isEmpty(); }))
        return std::nullopt;
    return joinEscaped(components);
}

std::optional<QString> escapedUnlessEmpty(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    return VCardSyntax::escapeText(text);
}

// For each entry, the line that already holds it (the first one not taken), or -1.
QList<qsizetype> storedLinesOf(const MultiValue& entries, const QList<qsizetype>& lines,
                               const MultiValue& stored) {
    // The lines of each stored entry, the first one last, where taking it is cheap.
    QHash<LabeledValue, QList<qsizetype>> untaken;
    for (qsizetype index = std::min(lines.size(), stored.size()) - 1; index >= 0; --index)
        untaken[stored.at(index)].append(lines.at(index));
    QList<qsizetype> found;
    found.reserve(entries.size());
    for (const LabeledValue& entry : entries) {
        const auto holding = untaken.find(entry);
        found.append(holding == untaken.end() || holding->isEmpty() ? -1 : holding->takeLast());
    }
    return found;
}

// The lines a reader took for the property's entries: those that still hold an entry stay where
// they are, those of entries that are gone go, and new entries go after the line of the entry
// before them. Entries put in another order are all written anew where the first line was.
void updateMultiValueField(VCardLines& lines, const MultiValueName& field, const MultiValue& stored,
                           const MultiValue& entries) {
    const QList<qsizetype> named = lines.linesNamed(QLatin1String(field.name));
    QList<qsizetype> kept = storedLinesOf(entries, named, stored);
    QList<qsizetype> keptInOrder = kept;
    keptInOrder.removeAll(-1);
    if (!std::is_sorted(keptInOrder.cbegin(), keptInOrder.cend())) {
        kept.fill(-1);
        keptInOrder.clear();
    }
    auto nextKept = keptInOrder.cbegin(); // both lists are in the card's order
    for (const qsizetype line : named) {
        if (nextKept != keptInOrder.cend() && *nextKept == line)
            ++nextKept;
        else
            lines.drop(line);
    }
    qsizetype previous = named.isEmpty() ? lines.lastLineBeforeEnd() : named.first() - 1;
    for (qsizetype entry = 0; entry < entries.size(); ++entry) {
        if (kept.at(entry) >= 0)
            previous = kept.at(entry);
        else
            lines.insertAfter(previous, multiValueLine(field.property, field.name, entries.at(entry)));
    }
}

// The formatted name, the name's parts and the organisation, each where it changed.
void updateNameFields(VCardLines& lines, const PersonData& before, const PersonData& person) {
    const QString composite = person.compositeName();
    if (before.compositeName() != composite)
        updateOneLineField(lines, QStringLiteral("FN"),
                           [&composite](const QString&) { return VCardSyntax::escapeText(composite); });
    const QString first = person.text(Property::FirstName);
    const QString last = person.text(Property::LastName);
    if (before.text(Property::FirstName) != first || before.text(Property::LastName) != last)
        updateOneLineField(lines, QStringLiteral("N"), [&first, &last](const QString& value) {
            return withComponents(value, {{0, last}, {1, first}});
        });
    const QString organization = person.text(Property::Organization);
    if (before.text(Property::Organization) != organization)
        updateOneLineField(lines, QStringLiteral("ORG"), [&organization](const QString& value) {
            return withComponents(value, {{0, organization}});
        });
}

// Every PHOTO line goes, the ones a reader cannot use too; the new picture comes where the first was.
void updatePhoto(VCardLines& lines, const QByteArray& png) {
    const QList<qsizetype> named = lines.linesNamed(QStringLiteral("PHOTO"));
    for (const qsizetype line : named)
        lines.drop(line);
    if (!png.isEmpty())
        lines.insertAfter(named.isEmpty() ? lines.lastLineBeforeEnd() : named.first() - 1, photoLine(png));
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
        appendLine(text, photoLine(person.imageData()));
    appendLine(text, QStringLiteral("END:VCARD"));
    return text;
}

std::optional<PersonData> VCard::read(const QByteArray& utf8) {
    return readLines(VCardLines(utf8));
}

QByteArray VCard::update(const QByteArray& stored, const PersonData& person) {
    VCardLines lines(stored);
    const std::optional<PersonData> before = readLines(lines);
    if (!before)
        return write(person);
    if (*before == person)
        return stored;
    updateNameFields(lines, *before, person);
    for (const MultiValueName& known : kMultiValueNames) {
        const MultiValue entries = person.multiValue(known.property).value_or(MultiValue());
        const MultiValue storedEntries = before->multiValue(known.property).value_or(MultiValue());
        if (entries != storedEntries)
            updateMultiValueField(lines, known, storedEntries, entries);
    }
    const QString note = person.text(Property::Note);
    if (before->text(Property::Note) != note)
        updateOneLineField(lines, QStringLiteral("NOTE"),
                           [&note](const QString&) { return escapedUnlessEmpty(note); });
    if (before->imageData() != person.imageData())
        updatePhoto(lines, person.imageData());
    return lines.text();
}

} // namespace addressbook
