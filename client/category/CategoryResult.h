#pragma once

// The companies of a nearby category search in named groups, with the reply's links.

#include <QList>

#include "client/model/EntryGroup.h"
#include "client/model/Link.h"

struct CategoryResult {
    QList<Link> links;
    // Groups of CompanyEntry.
    QList<EntryGroup> categoryGroups;
};
