#pragma once

// A link of a reply: its role (rel) and a path the request layer can resolve (href).

#include <optional>

#include <QString>
#include <QVariantList>

#include "client/wire/WireRecord.h"

class TLink : public WireRecord<TLink> {
public:
    QString rel;
    QString href;
    std::optional<QVariantList> queryParameters;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("rel", self.rel);
        visit.text("href", self.href);
        visit.values("queryParameters", self.queryParameters);
    }
};
