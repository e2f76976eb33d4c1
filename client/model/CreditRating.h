#pragma once

// A company's credit rating.

#include <QString>

struct CreditRating {
    QString date;
    QString entityDescription;
    QString rating;

    // "AA - Very good" from the upper-cased rating and the description, either alone when the other is
    // missing or empty, a null text when both are.
    QString ratingDescription() const;
};
