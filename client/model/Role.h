#pragma once

// A role record of a details reply; a person's roles decide whether the financial-figures page is offered.

#include <QString>

struct Role {
    QString name;
    QString entityDescription;
    QString resultId;
    QString entityId;
};
