/*
 * Reads a data folder's JSON files once into a list of entries, each with a lower-case search text
 * and an optional position, plus address suggestions, telemarketing data and campaigns. Lookups
 * scan that list and return pointers into it. Nothing changes the list after construction, so the
 * pointers hold while the Directory lives. shared keeps one instance per absolute folder path for
 * the process.
 */
#include "Directory.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

namespace devserver {

namespace {
// A missing or non-string value gives an empty string.
QString text(const QJsonObject& object, const char* key) {
    return object.value(QLatin1String(key)).toString();
}

// Non-string elements become empty strings rather than being skipped.
QStringList strings(const QJsonArray& array) {
    QStringList list;
    for (const QJsonValue& value : array)
        list.append(value.toString());
    return list;
}
} // namespace

QJsonObject Directory::Entry::hit() const {
    return record.value(QStringLiteral("hit")).toObject();
}

// Keying on the absolute path lets "data" and "./data" share one read. operator[] inserts an empty
// pointer on first use, which is then filled, and entries are never removed.
std::shared_ptr<const Directory> Directory::shared(const QString& dataDirectory) {
    static QHash<QString, std::shared_ptr<const Directory>> directories;
    const QString key = QDir(dataDirectory).absolutePath();
    std::shared_ptr<const Directory>& directory = directories[key];
    if (!directory)
        directory = std::make_shared<const Directory>(key);
    return directory;
}

// Loading order fixes listing order: persons, then companies, then places. A missing or broken
// file logs a warning and leaves its part empty.
Directory::Directory(const QString& dataDirectory)
    : m_dataDirectory(dataDirectory) {
    loadEntries(QStringLiteral("persons.json"), Kind::Person);
    loadEntries(QStringLiteral("companies.json"), Kind::Company);
    loadEntries(QStringLiteral("places.json"), Kind::Place);
    m_addressSuggestions =
        readObject(QStringLiteral("addresslookup.json")).value(QStringLiteral("addresses")).toArray();
    m_telemarketing = readObject(QStringLiteral("telemarketing.json"));
    m_campaigns = readObject(QStringLiteral("campaigns.json")).value(QStringLiteral("campaigns")).toArray();
}

// Places keep resultId on the record itself, persons and companies keep it inside "hit". A file
// without "entries" adds nothing.
void Directory::loadEntries(const QString& file, Kind kind) {
    const QJsonArray records = readObject(file).value(QStringLiteral("entries")).toArray();
    for (const QJsonValue& value : records) {
        const QJsonObject record = value.toObject();
        const QJsonObject hit = record.value(QStringLiteral("hit")).toObject();
        const QString resultId = kind == Kind::Place ? text(record, "resultId") : text(hit, "resultId");
        m_entries.append({kind, resultId, text(record, "group"),
                          strings(record.value(QStringLiteral("categories")).toArray()), record,
                          positionOf(kind, hit), searchTextOf(record)});
    }
}

// Any failure gives an empty object, with a warning: an unopenable file, a parse error, or a
// top-level array.
QJsonObject Directory::readObject(const QString& name) const {
    QFile file(QDir(m_dataDirectory).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("devserver: cannot read %s", qPrintable(file.fileName()));
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        qWarning("devserver: %s is no JSON object: %s", qPrintable(file.fileName()),
                 qPrintable(error.errorString()));
    return document.object();
}

// Example: phoneNumber "22 33 44 55" adds "22 33 44 55", "22334455" and "+4722334455". Missing
// fields add empty parts, and so extra blanks, which matching never trips on because query words
// hold no blanks.
QString Directory::searchTextOf(const QJsonObject& record) {
    const QJsonObject hit = record.value(QStringLiteral("hit")).toObject();
    const QJsonObject street = hit.value(QStringLiteral("streetAddress")).toObject();
    // A number is found as written, without blanks, and in the international form the app's
    // pasteboard offer searches ("+47" and the digits).
    const QString digits = text(hit, "phoneNumber").remove(QLatin1Char(' '));
    QStringList parts{text(hit, "name"),
                      text(hit, "firstName"),
                      text(hit, "lastName"),
                      text(hit, "businessName"),
                      text(hit, "displayValue"),
                      text(street, "displayValue"),
                      text(hit, "phoneNumber"),
                      digits,
                      digits.isEmpty() ? QString() : QStringLiteral("+47") + digits};
    parts += strings(record.value(QStringLiteral("keywords")).toArray());
    return parts.join(QLatin1Char(' ')).toLower();
}

// Places carry the coordinate in the hit itself, the others under their street address. A missing
// lat or lon reads as 0, and the position is kept only when GeoDistance::isUsable accepts it.
std::optional<Position> Directory::positionOf(Kind kind, const QJsonObject& hit) {
    const QJsonObject located =
        kind == Kind::Place ? hit : hit.value(QStringLiteral("streetAddress")).toObject();
    const QJsonObject coordinate = located.value(QStringLiteral("coordinate")).toObject();
    const Position position{coordinate.value(QStringLiteral("lat")).toDouble(),
                            coordinate.value(QStringLiteral("lon")).toDouble()};
    if (!GeoDistance::isUsable(position))
        return std::nullopt;
    return position;
}

// Only the query is lower-cased here, so callers pass lower-case text. Example: "Storgata  1"
// splits into "storgata" and "1", and both must occur as substrings. A blank query matches
// nothing.
bool Directory::containsAllWords(const QString& text, const QString& query) {
    static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
    const QStringList words = query.toLower().split(kBlanks, Qt::SkipEmptyParts);
    return !words.isEmpty() && std::all_of(words.begin(), words.end(),
                                           [&text](const QString& word) { return text.contains(word); });
}

// Returns pointers into m_entries, in loading order.
QList<const Directory::Entry*> Directory::matching(Kind kind, const QString& query) const {
    QList<const Entry*> found;
    for (const Entry& entry : m_entries) {
        if (entry.kind == kind && containsAllWords(entry.searchText, query))
            found.append(&entry);
    }
    return found;
}

// Exact wire-name match over all kinds, in loading order.
QList<const Directory::Entry*> Directory::inCategory(const QString& categoryWireName) const {
    QList<const Entry*> found;
    for (const Entry& entry : m_entries) {
        if (entry.categories.contains(categoryWireName))
            found.append(&entry);
    }
    return found;
}

// With duplicate ids the first loaded entry wins; an unknown id gives nullptr.
const Directory::Entry* Directory::entryWithId(const QString& resultId) const {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&resultId](const Entry& entry) { return entry.resultId == resultId; });
    return found == m_entries.end() ? nullptr : &*found;
}

QList<const Directory::Entry*> Directory::located() const {
    QList<const Entry*> found;
    for (const Entry& entry : m_entries)
        if (entry.position)
            found.append(&entry);
    return found;
}

// The limit is checked before matching, so the first matches in file order are kept and a limit of
// 0 returns nothing.
QJsonArray Directory::addressSuggestions(const QString& query, int limit) const {
    QJsonArray found;
    for (const QJsonValue& suggestion : m_addressSuggestions) {
        if (found.size() < limit &&
            containsAllWords(text(suggestion.toObject(), "displayLabel").toLower(), query))
            found.append(suggestion);
    }
    return found;
}

// The first campaign whose "query" equals the trimmed query, ignoring case, wins. A campaign
// without "stunts" gives an empty object, not nullopt.
std::optional<QJsonObject> Directory::campaignFor(const QString& query) const {
    for (const QJsonValue& campaign : m_campaigns) {
        if (text(campaign.toObject(), "query").compare(query.trimmed(), Qt::CaseInsensitive) == 0)
            return campaign.toObject().value(QStringLiteral("stunts")).toObject();
    }
    return std::nullopt;
}

} // namespace devserver
