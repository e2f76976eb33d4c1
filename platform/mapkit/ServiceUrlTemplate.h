#pragma once

// Where a map service is asked: a URL with {name} placeholders, read from the bundle's
// Constants.plist. Only http and https templates give URLs, and every value is percent-encoded
// exactly once as it is put in. A plain value.

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include "platform/mapkit/Coordinate.h"

namespace mapkit {

class ServiceUrlTemplate {
public:
    using Values = QList<QPair<QString, QString>>;

    explicit ServiceUrlTemplate(QString pattern);
    // The template under the key; an empty one (no URLs) when the entry is missing.
    static ServiceUrlTemplate fromBundle(const QString& constantsKey);

    // A coordinate as a value: latitude and longitude joined by a comma.
    static QString coordinateValue(const Coordinate& coordinate);

    bool isUsable() const;
    // Each {name} replaced by its value; an empty URL when the template is not usable.
    QUrl urlWith(const Values& values) const;

private:
    QString m_pattern;
};

} // namespace mapkit
