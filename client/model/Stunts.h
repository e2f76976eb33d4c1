#pragma once

// The campaign page of a search result, for phones (touchUrl) and for tablets (tabletUrl).

#include <QString>

struct Stunts {
    QString touchUrl;
    QString tabletUrl;
};
