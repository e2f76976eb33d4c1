#pragma once

// The sample directory: persons, companies and places around Oslo, address suggestions,
// telemarketing numbers and campaigns, read from the JSON files of a data folder. Read-only after
// construction, so every server of the process shares the one read of a folder.

#include "devserver/GeoDistance.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace devserver {

class Directory {
public:
    enum class Kind { Person, Company, Place };

    struct Entry {
        Kind kind = Kind::Person;
        QString resultId;
        QString group;                    // name of the hit group the entry is listed in
        QStringList categories;           // wire names of the nearby categories it belongs to
        QJsonObject record;               // the data file's record: "hit" and the details parts
        std::optional<Position> position; // of its street address (a place: its own), when usable
        QString searchText;               // lower-case text the free-text search matches

        QJsonObject hit() const;
    };

    explicit Directory(const QString& dataDirectory);

    // The directory of a data folder, read on first use and then shared. GUI thread.
    static std::shared_ptr<const Directory> shared(const QString& dataDirectory);

    // Entries of a kind whose text holds every word of the query, in listing order.
    QList<const Entry*> matching(Kind kind, const QString& query) const;
    QList<const Entry*> inCategory(const QString& categoryWireName) const;
    const Entry* entryWithId(const QString& resultId) const;
    // Entries with a usable position, in listing order.
    QList<const Entry*> located() const;
    QJsonArray addressSuggestions(const QString& query, int limit) const;
    QJsonObject telemarketing() const { return m_telemarketing; }
    std::optional<QJsonObject> campaignFor(const QString& query) const;

private:
    void loadEntries(const QString& file, Kind kind);
    QJsonObject readObject(const QString& name) const;
    static bool containsAllWords(const QString& text, const QString& query);
    static QString searchTextOf(const QJsonObject& record);
    static std::optional<Position> positionOf(Kind kind, const QJsonObject& hit);

    QString m_dataDirectory;
    QList<Entry> m_entries;
    QJsonArray m_addressSuggestions;
    QJsonObject m_telemarketing;
    QJsonArray m_campaigns;
};

} // namespace devserver
