#pragma once

// A company's advertiser logo in a directory hit.

#include <QString>

#include "client/wire/WireRecord.h"

class TLogo : public WireRecord<TLogo> {
public:
    QString imageUri;
    QString webAddress;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("imageUri", self.imageUri);
        visit.text("webAddress", self.webAddress);
    }
};
