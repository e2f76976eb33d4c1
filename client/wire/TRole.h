#pragma once

// One role record of a details reply; the wire "id" stays the text it is.

#include <optional>

#include <QList>
#include <QString>

#include "client/wire/TLink.h"
#include "client/wire/WireRecord.h"

class TRole : public WireRecord<TRole> {
public:
    QString name;
    QString entityDescription;
    QString resultId;
    QString entityId;
    std::optional<QList<TLink>> _links;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("name", self.name);
        visit.text("description", self.entityDescription);
        visit.text("resultId", self.resultId);
        visit.text("id", self.entityId);
        visit.records("_links", self._links);
    }
};
