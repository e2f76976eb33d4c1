/*
 * Overloads of gtest's PrintTo, so that failed expectations show Qt values as readable text.
 */
#pragma once

// Readable test output for Qt values; included in every test source by the build.

#include <ostream>

#include <QDebug>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

// The quotes make empty strings and leading or trailing spaces visible.
inline void PrintTo(const QString& value, std::ostream* os) {
    *os << '"' << value.toStdString() << '"';
}
inline void PrintTo(const QByteArray& value, std::ostream* os) {
    *os << '"' << value.toStdString() << '"';
}
// An empty list prints as [].
inline void PrintTo(const QStringList& value, std::ostream* os) {
    *os << '[' << value.join(QStringLiteral(", ")).toStdString() << ']';
}
inline void PrintTo(const QUrl& value, std::ostream* os) {
    *os << value.toString().toStdString();
}
inline void PrintTo(const QVariant& value, std::ostream* os) {
    QString text;
    // QDebug writes the type along with the value, as in QVariant(int, 5).
    QDebug(&text) << value;
    *os << text.toStdString();
}
