#pragma once

// One request as the service received it, kept for tests to inspect.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrlQuery>

namespace devserver {

struct RecordedRequest {
    QByteArray method; // "GET", "POST"
    QString path;      // decoded path without query, e.g. "/kvserver/api/v1/search/freetext"
    QUrlQuery query;   // the query as received
    QMap<QByteArray, QByteArray> headers; // lower-case header names
    QByteArray body;
};

} // namespace devserver
