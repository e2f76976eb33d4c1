#pragma once

// A test fixture with a temporary Documents folder and helpers to write and read its history file.

#include <algorithm>

#include <gtest/gtest.h>

#include <QFile>

#include "platform/foundation/PropertyList.h"
#include "support/NestedPropertyList.h"
#include "support/TestEnvironment.h"

// A list of one text, as an XML or a binary property list.
inline QByteArray xmlListOf(const QByteArray& text) {
    return foundation::PropertyList::toXml(QStringList{QString::fromLatin1(text)});
}
inline QByteArray binaryListOf(const QByteArray& text) {
    return binaryArrayOf({1}, {binaryAsciiText(text)});
}

class HistoryFileTest : public testing::Test {
public:
    // The list the maker makes of one text of x's that takes exactly the bytes.
    static QByteArray listOfSize(qint64 bytes, QByteArray (*makeList)(const QByteArray& text)) {
        QByteArray list;
        for (qint64 length = bytes; list.size() != bytes && length > 0; length += bytes - list.size())
            list = makeList(QByteArray(length, 'x'));
        return list;
    }

protected:
    inline static const QString kFileName = QStringLiteral("history.plist");

    QString filePath() const { return m_environment.documentsDirectory() + QLatin1Char('/') + kFileName; }

    void writeFile(const QVariant& value) const {
        ASSERT_TRUE(foundation::PropertyList::writeFile(filePath(), value));
    }
    void writeBytes(const QByteArray& bytes) const {
        QFile file(filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray fileBytes() const {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The texts in the file, which must hold a list.
    QStringList storedTexts() const {
        const QVariant stored = foundation::PropertyList::readFile(filePath());
        EXPECT_EQ(stored.typeId(), QMetaType::QVariantList);
        return stored.toStringList();
    }

    // "text 1" ... "text <count>", in the order they are added.
    static QStringList numberedTexts(int count) {
        QStringList texts;
        for (int i = 1; i <= count; ++i)
            texts.append(QStringLiteral("text %1").arg(i));
        return texts;
    }
    // Numbered texts of the length, the piece repeated after the number.
    static QStringList longTexts(int count, const QString& piece, qsizetype length) {
        QStringList texts;
        for (const QString& number : numberedTexts(count))
            texts.append(number + piece.repeated((length - number.size()) / piece.size()));
        return texts;
    }
    static QStringList newestFirst(QStringList texts) {
        std::reverse(texts.begin(), texts.end());
        return texts;
    }

    TestEnvironment m_environment;
};
