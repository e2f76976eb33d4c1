#pragma once

// One typed contact value of an entry. Main contact points become action rows of the details page, the
// others fact rows.

#include <QString>

#include "client/model/ContactPointTypeHelper.h"

struct ContactPoint {
    ContactPointType type = ContactPointTypeUnknown;
    QString displayValue;
    QString label;
    QString value;
    bool mainInfo = false;

    // A phone or mobile phone number.
    bool isPhoneNumber() const {
        return type == ContactPointTypePhone || type == ContactPointTypeMobilePhone;
    }
};
