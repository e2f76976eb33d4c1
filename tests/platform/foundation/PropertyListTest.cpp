#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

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

// A binary list of one text, or of an array that holds it twice, with the given width of references
// and the trailer's width of offsets replaced (its offsets are one byte wide).
QByteArray binaryListWithWidths(bool array, quint8 offsetWidth, quint8 referenceWidth) {
    QByteArray bytes("bplist00");
    QList<quint64> offsets;
    if (array) {
        offsets.append(quint64(bytes.size()));
        bytes.append("\xa2\x01\x01");
    }
    offsets.append(quint64(bytes.size()));
    bytes.append("\x51k");
    appendBinaryTrailer(bytes, offsets, 1, referenceWidth);
    bytes[bytes.size() - 26] = char(offsetWidth);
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
                                                                         PropertyList::kMaximumObjects,
                                                                         PropertyList::kMaximumBytes))
                << array << ' ' << int(offsetWidth) << ' ' << int(referenceWidth);
            EXPECT_FALSE(PropertyList::fromData(bytes).isValid());
        }
    }
}

namespace {

constexpr int kHeldBytes = 16 * 1024;
// How many references to an object that holds kHeldBytes read out into exactly the byte bound.
constexpr int kReferencesAtTheByteBound = int(PropertyList::kMaximumBytes / kHeldBytes);
static_assert(PropertyList::kMaximumBytes % kHeldBytes == 0 &&
              kReferencesAtTheByteBound < PropertyList::kMaximumObjects);

// A binary object that holds kHeldBytes bytes of text or data, and the value it reads as.
struct HeldBytes {
    const char* name;
    QByteArray object;
    QVariant value;

    friend void PrintTo(const HeldBytes& held, std::ostream* out) { *out << held.name; }
};

class HeldBytesTest : public testing::TestWithParam<HeldBytes> {};

} // namespace

// Every reference to a text or data reads out into a copy of it: an array that refers to one long
// text more often than the byte bound allows reads as no list, however small the file.
TEST_P(HeldBytesTest, AListThatWouldReadOutPastTheByteBoundReadsAsInvalid) {
    const HeldBytes& held = GetParam();
    EXPECT_EQ(PropertyList::fromData(binaryArrayReferringTo(kReferencesAtTheByteBound, held.object)),
              QVariant(QVariantList(kReferencesAtTheByteBound, held.value)));
    EXPECT_FALSE(
        PropertyList::fromData(binaryArrayReferringTo(kReferencesAtTheByteBound + 1, held.object)).isValid());
}

INSTANTIATE_TEST_SUITE_P(
    Objects, HeldBytesTest,
    testing::Values(HeldBytes{"AsciiText", binaryAsciiText(QByteArray(kHeldBytes, 'x')),
                              QString(kHeldBytes, QLatin1Char('x'))},
                    HeldBytes{"Utf16Text",
                              binaryObject(0x60, kHeldBytes / 2,
                                           QByteArray("\x00\xe5", 2).repeated(kHeldBytes / 2)),
                              QString(kHeldBytes / 2, QChar(0xe5))},
                    HeldBytes{"Data", binaryObject(0x40, kHeldBytes, QByteArray(kHeldBytes, '\x7f')),
                              QByteArray(kHeldBytes, '\x7f')}),
    [](const testing::TestParamInfo<HeldBytes>& info) { return std::string(info.param.name); });

namespace {

// The bytes in memory of their own, with one page that cannot be read: reading there ends the process.
class GuardedBytes {
public:
    GuardedBytes(const QByteArray& bytes, qsizetype guardedPageOffset)
        : m_size(bytes.size())
        , m_mappedSize((bytes.size() / pageSize() + 1) * pageSize()) {
        void* memory =
            mmap(nullptr, size_t(m_mappedSize), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        EXPECT_NE(memory, MAP_FAILED);
        m_memory = static_cast<char*>(memory);
        std::memcpy(m_memory, bytes.constData(), size_t(bytes.size()));
        EXPECT_EQ(mprotect(m_memory + guardedPageOffset, size_t(pageSize()), PROT_NONE), 0);
    }
    ~GuardedBytes() { munmap(m_memory, size_t(m_mappedSize)); }
    Q_DISABLE_COPY_MOVE(GuardedBytes)

    QByteArray bytes() const { return QByteArray::fromRawData(m_memory, m_size); }
    static qsizetype pageSize() { return qsizetype(sysconf(_SC_PAGESIZE)); }

private:
    qsizetype m_size = 0;
    qsizetype m_mappedSize = 0;
    char* m_memory = nullptr;
};

// A binary list whose top array refers to a filler array of `filler` references to a text (when
// filler is more than 0), then `shares` times to a middle array, which refers once to an inner array
// of `count` references to the text. The inner array's references start a page.
struct LongReferenceList {
    const char* name;
    int shares;
    int filler;
    int count;

    friend void PrintTo(const LongReferenceList& list, std::ostream* out) { *out << list.name; }

    // The bytes and where the inner array's references start.
    std::pair<QByteArray, qsizetype> layOut() const {
        enum Object : quint64 { Top, Text, Middle, Inner, Filler };
        QList<quint64> offsets(filler > 0 ? 5 : 4);
        QByteArray bytes("bplist00");
        const auto append = [&](Object object, const QByteArray& contents) {
            offsets[object] = quint64(bytes.size());
            bytes.append(contents);
        };
        append(Text, binaryAsciiText("k"));
        const QByteArray topReferences =
            (filler > 0 ? QByteArray(1, char(Filler)) : QByteArray()) + QByteArray(shares, char(Middle));
        append(Top, binaryObject(0xa0, quint64(topReferences.size()), topReferences));
        append(Middle, binaryObject(0xa0, 1, QByteArray(1, char(Inner))));
        if (filler > 0)
            append(Filler, binaryObject(0xa0, quint64(filler), QByteArray(filler, char(Text))));
        const QByteArray innerStart = binaryObject(0xa0, quint64(count), {});
        const qsizetype page = GuardedBytes::pageSize();
        bytes.append(QByteArray(page - (bytes.size() + innerStart.size()) % page, '\0'));
        append(Inner, innerStart);
        const qsizetype references = bytes.size();
        bytes.append(QByteArray(count, char(Text)));
        appendBinaryTrailer(bytes, offsets, 4, 1);
        return {bytes, references};
    }
};

class LongReferenceListTest : public testing::TestWithParam<LongReferenceList> {};

} // namespace

// A container's references count against what is left of the object bound before any of them is read,
// so a list of fifty million references is refused at once. Here the first page of the inner array's
// references cannot be read: reading them ends the test.
TEST_P(LongReferenceListTest, IsRefusedBeforeItsReferencesAreRead) {
    const auto [bytes, references] = GetParam().layOut();
    ASSERT_TRUE(foundation::PropertyListPrecheck::isSafeToParse(
        bytes, PropertyList::kMaximumDepth, 2 * PropertyList::kMaximumObjects, PropertyList::kMaximumBytes));
    const GuardedBytes guarded(bytes, references);
    EXPECT_FALSE(PropertyList::fromData(guarded.bytes()).isValid());
}

INSTANTIATE_TEST_SUITE_P(Lists, LongReferenceListTest,
                         testing::Values(LongReferenceList{"LongerThanTheBound", 1, 0, 100'000},
                                         LongReferenceList{"SharedPastTheBound", 2, 0, 50'000},
                                         LongReferenceList{"PastWhatIsLeftOfTheBound", 1, 60'000, 50'000}),
                         [](const testing::TestParamInfo<LongReferenceList>& info) {
                             return std::string(info.param.name);
                         });
