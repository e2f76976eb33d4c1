#pragma once

// A company's advertiser logo; it carries the company's result id for the usage event of opening it.

#include <QString>

struct Logo {
    QString resultId;
    QString imageUri;
    QString webAddress;
};
