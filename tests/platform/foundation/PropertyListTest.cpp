#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include "platform/foundation/PropertyList.h"
#include "support/TestEnvironment.h"

using foundation::PropertyList;

TEST(PropertyListTest, EveryKindRoundTripsThroughAFile) {
    TestEnvironment env;
    const QVariantMap value{
        {QStringLiteral("text"), QStringLiteral("Blåbær; \"quoted\" <tag> & more")},
        {QStringLiteral("integer"), qint64(-42)},
        {QStringLiteral("large"), qint64(9007199254740993)},
        {QStringLiteral("real"), 2.5},
        {QStringLiteral("flag"), true},
        {QStringLiteral("data"), QByteArray("\x00\x01\xff", 3)},
        {QStringLiteral("date"), QDateTime(QDate(2026, 12, 13), QTime(8, 30), Qt::UTC)},
        {QStringLiteral("list"), QVariantList{QStringLiteral("a"), qint64(1), QVariantMap{}}},
    };
    const QString file = env.path(QStringLiteral("round-trip.plist"));
    ASSERT_TRUE(PropertyList::writeFile(file, value));
    EXPECT_EQ(PropertyList::readFile(file), QVariant(value));
}

TEST(PropertyListTest, BytesThatAreNoPropertyListReadAsInvalid) {
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("garbage"), QByteArray("<?xml version=\"1.0\"?><plist><dict><key>a</key>"),
          QByteArray("bplist00\xff\xff", 10)}) {
        EXPECT_FALSE(PropertyList::fromData(bytes).isValid()) << bytes.toStdString();
    }
    EXPECT_FALSE(PropertyList::readFile(QStringLiteral("/nonexistent/file.plist")).isValid());
}

TEST(PropertyListTest, AValueAPropertyListCannotHoldIsNotWritten) {
    TestEnvironment env;
    const QString file = env.path(QStringLiteral("kept.plist"));
    ASSERT_TRUE(PropertyList::writeFile(file, QVariantList{QStringLiteral("old")}));
    EXPECT_FALSE(PropertyList::writeFile(
        file, QVariantList{QVariant::fromValue(QObject::tr("x").toUtf8().size() * 0.5f), QVariant()}));
    EXPECT_EQ(PropertyList::readFile(file), QVariant(QVariantList{QStringLiteral("old")}));
}
