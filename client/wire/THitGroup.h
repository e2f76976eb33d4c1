/*
 * Holds a named group of hits, which WireRecord reads and writes with the name before the hits.
 */
#pragma once

// A named group of directory hits.

#include <optional>

#include <QList>
#include <QString>

#include "client/wire/THit.h"
#include "client/wire/WireRecord.h"

class THitGroup : public WireRecord<THitGroup> {
public:
    QString name;
    // Stays empty when the reply sends no hits array for the group.
    std::optional<QList<THit>> hits;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("name", self.name);
        visit.records("hits", self.hits);
    }
};
