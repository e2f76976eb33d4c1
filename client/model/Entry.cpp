/*
 * Base entry defaults: a null result id and a coordinate() that throws, so hasValidCoordinate()
 * also throws on any entry that does not override coordinate().
 */
#include "Entry.h"

#include "client/model/EntryCoordinate.h"
#include "platform/foundation/Exception.h"

QString Entry::entryId() const {
    return QString();
}

QGeoCoordinate Entry::coordinate() const {
    throw foundation::Exception(QStringLiteral("EntryMethodNotOverridden"),
                                QStringLiteral("-[Entry coordinate] not overrided by subklass."));
}

bool Entry::hasValidCoordinate() const {
    return EntryCoordinate::isValid(coordinate());
}
