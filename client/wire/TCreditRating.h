/*
 * Holds a company's credit rating, with its date and rating kept as the texts the service sends.
 */
#pragma once

// A company's credit rating in a directory hit.

#include <QString>

#include "client/wire/WireRecord.h"

class TCreditRating : public WireRecord<TCreditRating> {
public:
    QString date;
    QString entityDescription;
    QString rating;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("date", self.date);
        // Maps the wire key "description" onto entityDescription, both when reading and when
        // writing.
        visit.text("description", self.entityDescription);
        visit.text("rating", self.rating);
    }
};
