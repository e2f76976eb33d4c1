#pragma once

// The files under tests/data.

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of a file under tests/data; empty when it cannot be read.
inline QByteArray testDataFile(const QString& relativePath) {
    QFile file(QStringLiteral(TEST_DATA_DIR "/") + relativePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
