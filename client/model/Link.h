#pragma once

// A link of a reply: rel names its role (the next-page roles among others), href is a path the request
// layer can resolve.

#include <QString>
#include <QVariantList>

struct Link {
    QString rel;
    QString href;
    // As the reply gave it; nothing reads inside the elements.
    QVariantList queryParameters;
};
