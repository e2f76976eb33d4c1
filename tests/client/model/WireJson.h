#pragma once

// Reading wire records from inline JSON snippets and from replies under tests/data/client.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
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

// The record read from a reply, written back.
template <typename Record> QJsonValue writtenBack(const QByteArray& reply) {
    return QJsonDocument::fromJson(writtenJson(readRecord<Record>(reply))).object();
}

// The places, as JSON pointers, where the written JSON lacks or changes a value of the reply it was read
// from: a key the record reads or writes under another name shows up here. The written JSON may hold
// more, such as unset lists written empty.
inline QStringList lostValues(const QJsonValue& reply, const QJsonValue& written, const QString& at = {}) {
    QStringList lost;
    if (reply.isObject()) {
        const QJsonObject object = reply.toObject();
        for (auto field = object.begin(); field != object.end(); ++field)
            lost += lostValues(field.value(), written.toObject().value(field.key()), at + u'/' + field.key());
    } else if (reply.isArray()) {
        const QJsonArray items = reply.toArray();
        if (!written.isArray() || written.toArray().size() != items.size())
            return {at};
        for (qsizetype i = 0; i < items.size(); ++i)
            lost += lostValues(items.at(i), written.toArray().at(i), at + u'/' + QString::number(i));
    } else if (reply.isDouble() ? !written.isDouble() || written.toDouble() != reply.toDouble()
                                : written != reply) {
        lost.append(at);
    }
    return lost;
}
