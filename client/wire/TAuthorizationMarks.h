#pragma once

// One authorisation badge of a company in a directory hit.

#include <QString>

#include "client/wire/WireRecord.h"

class TAuthorizationMarks : public WireRecord<TAuthorizationMarks> {
public:
    QString caption;
    QString imagePath;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("caption", self.caption);
        visit.text("imagePath", self.imagePath);
    }
};
