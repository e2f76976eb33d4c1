#pragma once

// One directory entry: a person, a company, a place or a group title of a result list. Entries are made by
// the marshallers and shared through std::shared_ptr, never copied: the same entry sits in a result list, a
// details page and a map pin at once, and the distance that a nearby list works out must be seen by each.
// Made and used on the GUI thread.

#include <QGeoCoordinate>
#include <QList>
#include <QString>

#include "client/model/Link.h"

class Entry {
public:
    Entry() = default;
    virtual ~Entry() = default;
    Q_DISABLE_COPY_MOVE(Entry)

    QList<Link> links;

    // The result id of a person or company, used for details requests, usage events and map pins; a null
    // text for other entries.
    virtual QString entryId() const;
    // A person's or company's street-address position, a place's own position. Throws the
    // "EntryMethodNotOverridden" exception for an entry that has none (a group title).
    virtual QGeoCoordinate coordinate() const;
    bool hasValidCoordinate() const;
};
