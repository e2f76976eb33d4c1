#pragma once

// The stand-in directory service's paths that tests wait for or count requests of.

#include <QString>

inline const QString kFreeTextPath = QStringLiteral("/kvserver/api/v1/search/freetext");
inline const QString kDetailsPath = QStringLiteral("/kvserver/api/v1/search/details");
inline const QString kAddressLookupPath = QStringLiteral("/kvserver/api/v1/search/addresslookup");
inline const QString kUploadPath = QStringLiteral("/kvserver/api/v1/client-events");
