#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include "platform/foundation/PropertyList.h"
#include "platform/foundation/PropertyListPrecheck.h"
#include "support/NestedPropertyList.h"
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
    for (const char* name :
         {"nul-in-xml-text.plist", "nul-in-binary-text.plist", "nul-in-long-binary-text.plist",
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

namespace {

struct NestedList {
    const char* name;
    QByteArray (*make)(int depth, bool dictionaries);
    bool dictionaries; // else arrays
};

// How deep the value nests its arrays and dictionaries, the root counting 1.
int depthOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QVariantList)
        return 1 + (value.toList().isEmpty() ? 0 : depthOf(value.toList().first()));
    if (value.typeId() == QMetaType::QVariantMap)
        return 1 + (value.toMap().isEmpty() ? 0 : depthOf(value.toMap().first()));
    return 0;
}

class NestedListTest : public testing::TestWithParam<NestedList> {};

} // namespace

// libplist and the conversion both recurse once a level: a list nested thousands deep would end the
// process, so it reads as no list at all.
TEST_P(NestedListTest, ListsNestedDeeperThanTheLimitReadAsInvalid) {
    const NestedList& list = GetParam();
    const QVariant deepest =
        PropertyList::fromData(list.make(PropertyList::kMaximumDepth, list.dictionaries));
    EXPECT_EQ(depthOf(deepest), PropertyList::kMaximumDepth);
    for (const int depth : {PropertyList::kMaximumDepth + 1, 50'000, 500'000})
        EXPECT_FALSE(PropertyList::fromData(list.make(depth, list.dictionaries)).isValid()) << depth;
}

INSTANTIATE_TEST_SUITE_P(Formats, NestedListTest,
                         testing::Values(NestedList{"XmlArrays", nestedXmlPropertyList, false},
                                         NestedList{"XmlDictionaries", nestedXmlPropertyList, true},
                                         NestedList{"BinaryArrays", nestedBinaryPropertyList, false},
                                         NestedList{"BinaryDictionaries", nestedBinaryPropertyList, true}),
                         [](const testing::TestParamInfo<NestedList>& info) {
                             return std::string(info.param.name);
                         });

TEST(PropertyListTest, ABinaryListThatHoldsItselfReadsAsInvalid) {
    QByteArray bytes("bplist00\xa1\x00\x08", 11);
    bytes.append(QByteArray(6, '\0')).append("\x01\x01", 2);
    bytes.append(QByteArray("\0\0\0\0\0\0\0\x01", 8)).append(QByteArray(8, '\0'));
    bytes.append(QByteArray("\0\0\0\0\0\0\0\x0a", 8));
    EXPECT_FALSE(PropertyList::fromData(bytes).isValid());
}

namespace {

// How many arrays and dictionaries the value holds, itself included.
qint64 containersIn(const QVariant& value) {
    qint64 count = 0;
    if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& item : value.toList())
            count += containersIn(item);
        return count + 1;
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        for (const QVariant& item : value.toMap())
            count += containersIn(item);
        return count + 1;
    }
    return 0;
}

} // namespace

// A binary list's objects are read out once for every reference to them: a few hundred bytes whose
// levels each refer twice to the one below would take more memory and time than the machine has.
TEST(PropertyListTest, ABinaryListThatWouldReadOutPastTheObjectLimitReadsAsInvalid) {
    static_assert((1 << 16) - 1 <= PropertyList::kMaximumObjects &&
                  (1 << 17) - 1 > PropertyList::kMaximumObjects);
    EXPECT_EQ(containersIn(PropertyList::fromData(sharingBinaryPropertyList(16))), (1 << 16) - 1);
    for (const int levels : {17, 22, PropertyList::kMaximumDepth})
        EXPECT_FALSE(PropertyList::fromData(sharingBinaryPropertyList(levels)).isValid()) << levels;
}

namespace {

// A binary list of one text, or of an array that holds it twice, with the trailer's widths of offsets
// and references replaced.
QByteArray binaryListWithWidths(bool array, quint8 offsetWidth, quint8 referenceWidth) {
    QByteArray bytes("bplist00");
    QList<quint64> offsets;
    if (array) {
        offsets.append(quint64(bytes.size()));
        bytes.append("\xa2\x01\x01");
    }
    offsets.append(quint64(bytes.size()));
    bytes.append("\x51k");
    appendBinaryTrailer(bytes, offsets, 1);
    bytes[bytes.size() - 26] = char(offsetWidth);
    bytes[bytes.size() - 25] = char(referenceWidth);
    return bytes;
}

} // namespace

// Offsets and references are 1 to 8 bytes wide; any other width leaves the objects unreadable.
TEST(PropertyListTest, ABinaryListWithAWidthOutsideOneToEightBytesReadsAsInvalid) {
    for (const bool array : {false, true}) {
        ASSERT_TRUE(PropertyList::fromData(binaryListWithWidths(array, 1, 1)).isValid());
        for (const auto& [offsetWidth, referenceWidth] :
             {std::pair<quint8, quint8>{1, 0}, {1, 9}, {1, 255}, {0, 1}, {9, 1}}) {
            const QByteArray bytes = binaryListWithWidths(array, offsetWidth, referenceWidth);
            EXPECT_FALSE(foundation::PropertyListPrecheck::isSafeToParse(bytes, PropertyList::kMaximumDepth,
                                                                         PropertyList::kMaximumObjects))
                << array << ' ' << int(offsetWidth) << ' ' << int(referenceWidth);
            EXPECT_FALSE(PropertyList::fromData(bytes).isValid());
        }
    }
}
