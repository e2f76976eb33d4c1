#pragma once

// The service locator's reply: the service's name, its URI and minutes of validity, besides the
// result code and error texts of every reply.

#include <optional>

#include <QString>

#include "QVTBaseResponse.h"

class QVTPlixLookupResponse : public QVTBaseResponse {
public:
    QString name;
    QString uri;
    std::optional<qint32> ttlMinutes;

    void fillDictionary(QVariantMap& dictionary) const override;
    void readDictionary(const QJsonObject& dictionary) override;
};
