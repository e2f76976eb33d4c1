#pragma once

// Reading wire records from inline JSON snippets and from replies under tests/data/client.

#include <QJsonDocument>
#include <QVariantMap>

#include "client/Marshaling.h"
#include "support/TestFiles.h"

// The record read from a JSON object; a default record when the text is not an object.
template <typename Record> Record readRecord(const QByteArray& text) {
    return Marshaling::unmarshal<Record>(QJsonDocument::fromJson(text)).value_or(Record());
}

inline QByteArray replyFile(const QString& name) {
    return testDataFile(QStringLiteral("client/") + name);
}

// The compact JSON text of a written record; keys come out sorted.
inline QByteArray writtenJson(const SupportsMarshaling& record) {
    return QJsonDocument::fromVariant(*Marshaling::marshalToDictionary(&record))
        .toJson(QJsonDocument::Compact);
}
