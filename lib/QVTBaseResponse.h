#pragma once

// The base of every reply record: the service's result code and its error texts.

#include <QString>

#include "QVSupportsMarshaling.h"
#include "QVTResultCodeHelper.h"

class QVTBaseResponse : public QVSupportsMarshaling {
public:
    QVTResultCode resultCode = QVTResultCodeNotRecognised;
    QString errorCode;
    QString errorMessage;

    void fillDictionary(QVariantMap& dictionary) const override;
    void readDictionary(const QJsonObject& dictionary) override;
};
