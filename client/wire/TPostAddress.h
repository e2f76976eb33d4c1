/*
 * Holds a hit's postal address as five texts, which WireRecord reads and writes under keys equal
 * to the field names.
 */
#pragma once

// The postal address of a directory hit.

#include <QString>

#include "client/wire/WireRecord.h"

class TPostAddress : public WireRecord<TPostAddress> {
public:
    // Kept as sent; nothing here joins the parts below into it.
    QString displayValue;
    QString text;
    QString area;
    QString box;
    QString code;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("displayValue", self.displayValue);
        visit.text("text", self.text);
        visit.text("area", self.area);
        visit.text("box", self.box);
        visit.text("code", self.code);
    }
};
