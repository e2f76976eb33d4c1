/*
 * Holds one photo's caption and image paths as texts, which WireRecord reads and writes in the
 * order fields() lists.
 */
#pragma once

// One photo of a directory hit.

#include <QString>

#include "client/wire/WireRecord.h"

class TPhoto : public WireRecord<TPhoto> {
public:
    QString caption;
    QString imagePath;
    // Each path stays the text the service sent and is not resolved here.
    QString thumbnail;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("caption", self.caption);
        visit.text("imagePath", self.imagePath);
        visit.text("thumbnail", self.thumbnail);
    }
};
