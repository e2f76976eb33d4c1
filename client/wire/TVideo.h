#pragma once

// A company's video in a directory hit; the service spells the thumbnail key "thumnailUri".

#include <QString>

#include "client/wire/WireRecord.h"

class TVideo : public WireRecord<TVideo> {
public:
    QString thumnailUri;
    QString videoUri;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("thumnailUri", self.thumnailUri);
        visit.text("videoUri", self.videoUri);
    }
};
