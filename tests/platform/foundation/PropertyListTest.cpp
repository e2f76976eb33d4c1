#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include "platform/foundation/PropertyList.h"
#include "support/TestFiles.h"
#include "support/TestEnvironment.h"

using foundation::PropertyList;

namespace {

QByteArray dataFile(const char* name) {
    return testDataFile(QStringLiteral("platform/plist/") + QLatin1String(name));
}

} // namespace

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

TEST(PropertyListTest, BinaryListsWithTextsBeyondAsciiRead) {
    EXPECT_EQ(PropertyList::fromData(dataFile("binary.plist")),
              QVariant(QVariantMap{{QStringLiteral("Blåbær"),
                                    QVariantList{QStringLiteral("å").repeated(20), QStringLiteral("plain")}},
                                   {QStringLiteral("count"), qint64(3)}}));
}

// libplist asserts on a text or key that holds a NUL character, so such lists must never reach it.
TEST(PropertyListTest, AListWithANulInATextOrKeyReadsAsInvalid) {
    for (const char* name : {"nul-in-xml-text.plist", "nul-in-binary-text.plist", "nul-in-long-binary-text.plist",
                             "nul-in-binary-key.plist", "nul-in-binary-text-found-by-fuzzing.plist"}) {
        const QByteArray bytes = dataFile(name);
        ASSERT_FALSE(bytes.isEmpty()) << name;
        EXPECT_FALSE(PropertyList::fromData(bytes).isValid()) << name;
    }
}

TEST(PropertyListTest, ATextWithANulIsNotWrittenCut) {
    TestEnvironment env;
    const QString file = env.path(QStringLiteral("kept.plist"));
    ASSERT_TRUE(PropertyList::writeFile(file, QVariantList{QStringLiteral("old")}));
    const QString withNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    for (const QVariant& value : {QVariant(QVariantList{withNul}), QVariant(QVariantMap{{withNul, 1}})}) {
        EXPECT_TRUE(PropertyList::toXml(value).isEmpty());
        EXPECT_FALSE(PropertyList::writeFile(file, value));
    }
    EXPECT_EQ(PropertyList::readFile(file), QVariant(QVariantList{QStringLiteral("old")}));
}

TEST(PropertyListTest, AValueAPropertyListCannotHoldIsNotWritten) {
    TestEnvironment env;
    const QString file = env.path(QStringLiteral("kept.plist"));
    ASSERT_TRUE(PropertyList::writeFile(file, QVariantList{QStringLiteral("old")}));
    EXPECT_FALSE(PropertyList::writeFile(
        file, QVariantList{QVariant::fromValue(QObject::tr("x").toUtf8().size() * 0.5f), QVariant()}));
    EXPECT_EQ(PropertyList::readFile(file), QVariant(QVariantList{QStringLiteral("old")}));
}
