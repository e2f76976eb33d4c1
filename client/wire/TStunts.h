#pragma once

// The campaign page of a free-text search, for tablets and for phones.

#include <QString>

#include "client/wire/WireRecord.h"

class TStunts : public WireRecord<TStunts> {
public:
    QString tabletUrl;
    QString touchUrl;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("tabletUrl", self.tabletUrl);
        visit.text("touchUrl", self.touchUrl);
    }
};
