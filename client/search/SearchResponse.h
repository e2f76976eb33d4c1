#pragma once

// What every search reply carries: its links, the next-page links among them.

#include <QList>

#include "client/model/Link.h"

struct SearchResponse {
    QList<Link> links;
};
