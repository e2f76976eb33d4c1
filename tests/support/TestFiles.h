#pragma once

// Whole files in tests: those under tests/data, and the files a test writes or checks.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

// The file's bytes; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes of a regular file; none of a folder or a device, which may give bytes without end.
inline QByteArray regularFileBytes(const QString& path) {
    return QFileInfo(path).isFile() ? fileBytes(path) : QByteArray();
}

// Replaces the file's content with the bytes.
inline void writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The bytes of a file under tests/data.
inline QByteArray testDataFile(const QString& relativePath) {
    return fileBytes(QStringLiteral(TEST_DATA_DIR "/") + relativePath);
}
