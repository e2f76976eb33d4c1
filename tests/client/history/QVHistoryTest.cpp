/*
 * Tests QVHistory, a newest-first list of texts kept in an XML property list in the Documents
 * folder, using the HistoryFileTest fixture, which writes and reads that file directly. Each test
 * builds a QVHistory over kFileName and changes it with add or clear. It then compares items()
 * with what storedTexts() reads back, and often with a second QVHistory started over the same
 * file. Failure cases use support helpers that limit disk room or file descriptors, kill a write
 * midway, or plant damaged or oversized files, then check the list in memory, the file, the
 * ".aside" copy and the log.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QDir>

#include "lib/QVHistory.h"
#include "platform/foundation/PropertyList.h"
#include "support/DescriptorLimit.h"
#include "support/FileSizeLimit.h"
#include "support/KilledWrite.h"
#include "support/LogCapture.h"
#include "support/NestedPropertyList.h"
#include "support/TestFiles.h"
#include "HistoryFileTest.h"

using foundation::PropertyList;

using QVHistoryTest = HistoryFileTest;

// Only the exact-case match moves: adding "Oslo" to Bergen, Oslo, oslo gives Oslo, Bergen, oslo,
// and the lowercase entry stays where it was.
TEST_F(QVHistoryTest, AddMovesAnEqualTextToTheFrontAndSaves) {
    writeFile(QStringList{QStringLiteral("Bergen"), QStringLiteral("Oslo"), QStringLiteral("oslo")});
    QVHistory history(kFileName, 100);

    history.add(QStringLiteral("Oslo"));
    const QStringList expected{QStringLiteral("Oslo"), QStringLiteral("Bergen"), QStringLiteral("oslo")};
    EXPECT_EQ(history.items(), expected);
    EXPECT_EQ(storedTexts(), expected);

    // A null text and an empty text are both ignored, so the list stays as it was.
    history.add(QString());
    history.add(QStringLiteral(""));
    EXPECT_EQ(history.items(), expected);
}

TEST_F(QVHistoryTest, FileIsAnXmlPropertyListOfTexts) {
    QVHistory history(kFileName, 100);
    history.add(QStringLiteral("Bjørn & Co"));

    // The non-ASCII letter appears as its UTF-8 bytes and the ampersand as an entity, inside a
    // tab-indented array of strings.
    EXPECT_EQ(fileBytes(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                      "<plist version=\"1.0\">\n"
                                      "<array>\n"
                                      "\t<string>Bj\xc3\xb8rn &amp; Co</string>\n"
                                      "</array>\n"
                                      "</plist>\n"));
}

// One run of the limit test: the maximum given to QVHistory, how many numbered texts are added,
// and how many are expected to remain.
struct LimitCase {
    const char* name;
    qint64 maxSize;
    int added;
    int kept;
};

class QVHistoryLimitTest : public QVHistoryTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(QVHistoryLimitTest, DropsTheOldestBeyondTheMaximum) {
    const LimitCase& c = GetParam();
    QVHistory history(kFileName, c.maxSize);
    const QStringList texts = numberedTexts(c.added);
    for (const QString& text : texts)
        history.add(text);

    EXPECT_EQ(history.items().size(), c.kept);
    EXPECT_EQ(history.items().first(), texts.last());
    // The oldest kept text is at index added - kept. With 101 added and 100 kept that is "text 2",
    // so "text 1" was dropped.
    EXPECT_EQ(history.items().last(), texts.at(c.added - c.kept));
    EXPECT_EQ(storedTexts(), history.items());
}

// With a zero or negative maximum all 101 texts stay, so only a positive maximum limits the list.
INSTANTIATE_TEST_SUITE_P(Limits, QVHistoryLimitTest,
                         testing::Values(LimitCase{"UpToTheMaximum", 100, 100, 100},
                                         LimitCase{"OneBeyondTheMaximum", 100, 101, 100},
                                         LimitCase{"ZeroMeansNoLimit", 0, 101, 101},
                                         LimitCase{"NegativeMeansNoLimit", -1, 101, 101}),
                         [](const testing::TestParamInfo<LimitCase>& info) {
                             return std::string(info.param.name);
                         });

// The constructor keeps the first 100 of 150 stored texts but leaves the file alone. Adding "text
// 1", already at the front, still saves, and that save trims the file to 100.
TEST_F(QVHistoryTest, LongerFileIsTrimmedInMemoryAndRewrittenOnlyByTheNextChange) {
    const QStringList stored = numberedTexts(150);
    writeFile(stored);

    QVHistory history(kFileName, 100);
    EXPECT_EQ(history.items(), stored.first(100));
    EXPECT_EQ(storedTexts(), stored);

    history.add(QStringLiteral("text 1"));
    EXPECT_EQ(storedTexts(), stored.first(100));
}

// A disk with room for part of the new file: the file keeps the texts it had, the list in memory
// has the new one, the failure is logged with its cause, and the next save that fits writes both.
TEST_F(QVHistoryTest, ASaveTheDiskHasNoRoomForLeavesTheFileAsItWas) {
    const QStringList stored = newestFirst(numberedTexts(100));
    writeFile(stored);
    const QByteArray before = fileBytes();
    QVHistory history(kFileName, 100);
    const LogCapture log;
    {
        // The limit equals the old file's size. The new list swaps "text 1" for the longer "text
        // 101", so its file needs a few more bytes and the write fails.
        const FileSizeLimit disk(before.size());
        history.add(QStringLiteral("text 101"));
    }

    // The failed save leaves the old bytes in place, not a partial file.
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(history.items().first(), QStringLiteral("text 101"));
    EXPECT_TRUE(log.text().contains(QStringLiteral("File too large"))) << log.text().toStdString();
    // A new history started over the file still reads the old 100 texts.
    EXPECT_EQ(QVHistory(kFileName, 100).items(), stored);

    // With the limit gone the next add saves text 102, text 101, then text 100 down to text 3: the
    // 100 newest.
    history.add(QStringLiteral("text 102"));
    EXPECT_EQ(storedTexts(),
              (QStringList{QStringLiteral("text 102"), QStringLiteral("text 101")} + stored.first(98)));
}

// No file descriptor left at the start: the texts added meanwhile are not saved over the file, which is
// read before the next save that can be made, its texts kept behind the new ones.
TEST_F(QVHistoryTest, AFileThatCouldNotBeReadIsReadBeforeItIsWritten) {
    DescriptorLimit::expectInAProcessOfItsOwn([this] {
        const QStringList stored{QStringLiteral("Bergen"), QStringLiteral("Oslo")};
        writeFile(stored);
        const LogCapture log;
        // std::optional lets the history be built inside the limited scope and still be used after
        // it.
        std::optional<QVHistory> history;
        {
            const DescriptorLimit noDescriptors;
            // Built with no descriptor free, the history cannot read the file and starts empty.
            history.emplace(kFileName, 100);
            history->add(QStringLiteral("Oslo"));
            history->add(QStringLiteral("Hotel"));
        }
        EXPECT_EQ(history->items(), (QStringList{QStringLiteral("Hotel"), QStringLiteral("Oslo")}));
        // While the file is unread, nothing is written over it.
        EXPECT_EQ(storedTexts(), stored);
        EXPECT_TRUE(log.text().contains(QStringLiteral("Too many open files"))) << log.text().toStdString();

        // Now the file can be read. Its Bergen and Oslo go behind the list in memory, with Oslo
        // only once, giving Pizza, Hotel, Oslo, Bergen.
        history->add(QStringLiteral("Pizza"));
        const QStringList expected{QStringLiteral("Pizza"), QStringLiteral("Hotel"), QStringLiteral("Oslo"),
                                   QStringLiteral("Bergen")};
        EXPECT_EQ(history->items(), expected);
        EXPECT_EQ(storedTexts(), expected);
    });
}

// One way the pending clear is settled: then runs once the file can be read again, and stored is
// what memory, the file and a later start must all hold.
struct WaitingClearCase {
    const char* name;
    // What the app does once the file can be read again.
    void (*then)(QVHistory& history);
    QStringList stored;
};

class QVHistoryWaitingClearTest : public QVHistoryTest,
                                  public testing::WithParamInterface<WaitingClearCase> {};

// No file descriptor left as the history is read and cleared: the clear waits until it can be written,
// and none of the texts it took away comes back from the file.
TEST_P(QVHistoryWaitingClearTest, WhatWasClearedNeverComesBack) {
    DescriptorLimit::expectInAProcessOfItsOwn([this] {
        writeFile(QStringList{QStringLiteral("Bergen"), QStringLiteral("Oslo")});
        const LogCapture log;
        std::optional<QVHistory> history;
        {
            const DescriptorLimit noDescriptors;
            history.emplace(kFileName, 100);
            // The clear comes while the file can be neither read nor written.
            history->clear();
        }
        EXPECT_TRUE(history->items().isEmpty());

        // Unlike the unread file above, Bergen and Oslo are not merged back after the clear:
        // adding Pizza leaves only Pizza.
        GetParam().then(*history);
        EXPECT_EQ(history->items(), GetParam().stored);
        EXPECT_EQ(storedTexts(), GetParam().stored);
        // A fresh start over the file shows that the cleared texts stayed gone on disk too.
        EXPECT_EQ(QVHistory(kFileName, 100).items(), GetParam().stored);
    });
}

// Either an add or saveWaitingClear, called as the app leaves, writes the clear; saveWaitingClear
// leaves an empty list.
INSTANTIATE_TEST_SUITE_P(
    Ways, QVHistoryWaitingClearTest,
    testing::Values(WaitingClearCase{"ATextAdded",
                                     [](QVHistory& history) { history.add(QStringLiteral("Pizza")); },
                                     {QStringLiteral("Pizza")}},
                    WaitingClearCase{
                        "TheAppLeaving", [](QVHistory& history) { history.saveWaitingClear(); }, {}}),
    [](const testing::TestParamInfo<WaitingClearCase>& info) { return std::string(info.param.name); });

TEST_F(QVHistoryTest, MostRecentItemsAreTheFirstUpToTheLimit) {
    writeFile(QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")});
    QVHistory history(kFileName, 100);

    // The limit takes the first entries of items(), which are the newest. A limit of 2 on c, b, a
    // gives c, b; a limit past the count gives all, and zero gives none.
    EXPECT_EQ(history.mostRecentItemArrayWithCountLimit(2),
              (QStringList{QStringLiteral("c"), QStringLiteral("b")}));
    EXPECT_EQ(history.mostRecentItemArrayWithCountLimit(50), history.items());
    EXPECT_TRUE(history.mostRecentItemArrayWithCountLimit(0).isEmpty());
}

struct PrefixCase {
    const char* prefix;
    QStringList expected;
};

class QVHistoryPrefixTest : public QVHistoryTest, public testing::WithParamInterface<PrefixCase> {};

// The prefix matches without regard to case, and matches come back in character-code order, so
// capitals sort before lowercase.
TEST_P(QVHistoryPrefixTest, MatchesIgnoringCaseAndSortsUpperCaseFirst) {
    writeFile(QStringList{QStringLiteral("oslo"), QStringLiteral("Bergen"), QStringLiteral("Oslo S"),
                          QStringLiteral("Oslo"), QStringLiteral("alta")});
    const QVHistory history(kFileName, 100);
    EXPECT_EQ(history.itemsWithPrefix(QString::fromUtf8(GetParam().prefix)), GetParam().expected);
}

// "OSLO " with its trailing space matches only "Oslo S". The empty prefix returns every item
// sorted, and a prefix longer than each item matches none.
INSTANTIATE_TEST_SUITE_P(Prefixes, QVHistoryPrefixTest,
                         testing::Values(PrefixCase{"os", {"Oslo", "Oslo S", "oslo"}},
                                         PrefixCase{"OSLO ", {"Oslo S"}},
                                         PrefixCase{"", {"Bergen", "Oslo", "Oslo S", "alta", "oslo"}},
                                         PrefixCase{"x", {}}, PrefixCase{"oslo sentrum", {}}));

// Bytes planted as the history file, with a name for the test.
struct BrokenFileCase {
    const char* name;
    QByteArray bytes;
};

class QVHistoryBrokenFileTest : public QVHistoryTest, public testing::WithParamInterface<BrokenFileCase> {};

// What the file held is kept aside rather than overwritten by the next save.
TEST_P(QVHistoryBrokenFileTest, ReadsAsEmptyIsKeptAsideAndIsReplacedByTheNextSave) {
    // writeBytes stores the bytes as they are, with no property-list writer in between.
    writeBytes(GetParam().bytes);
    QVHistory history(kFileName, 100);
    EXPECT_TRUE(history.items().isEmpty());
    // The qualified call reaches the free fileBytes helper that takes a path, not the fixture's
    // member, which reads only the history file.
    EXPECT_EQ(::fileBytes(filePath() + QStringLiteral(".aside")), GetParam().bytes);

    // The first save after the damaged file writes a new list holding just the new text.
    history.add(QStringLiteral("Oslo"));
    EXPECT_EQ(storedTexts(), QStringList{QStringLiteral("Oslo")});
}

// The cases cover an empty file, bytes that are no property list, XML cut after 120 bytes, and
// roots that are a dictionary or a single text. They also cover NUL characters in texts, nesting
// 50,000 levels deep, and binary lists whose shared objects would grow far past their bytes if
// expanded, such as one 16 KiB text referenced 99,998 times, about 1.6 GB.
INSTANTIATE_TEST_SUITE_P(
    Files, QVHistoryBrokenFileTest,
    testing::Values(
        BrokenFileCase{"Empty", QByteArray()}, BrokenFileCase{"Garbage", QByteArray("\x00\xff{[<", 5)},
        BrokenFileCase{"TruncatedXml", PropertyList::toXml(QStringList{"Oslo", "Bergen"}).left(120)},
        BrokenFileCase{"DictionaryRoot", PropertyList::toXml(QVariantMap{{"Oslo", 1}})},
        BrokenFileCase{"TextRoot", PropertyList::toXml(QStringLiteral("Oslo"))},
        BrokenFileCase{"NulInXmlText", testDataFile("platform/plist/nul-in-xml-text.plist")},
        BrokenFileCase{"NulInBinaryText", testDataFile("platform/plist/nul-in-binary-text.plist")},
        BrokenFileCase{"NulInBinaryTextFoundByFuzzing",
                       testDataFile("platform/plist/nul-in-binary-text-found-by-fuzzing.plist")},
        BrokenFileCase{"NestedFiftyThousandDeepXml", nestedXmlPropertyList(50'000, false)},
        BrokenFileCase{"NestedFiftyThousandDeepBinary", nestedBinaryPropertyList(50'000, false)},
        BrokenFileCase{"EachLevelSharedTwiceSixtyFourDeepBinary", sharingBinaryPropertyList(64)},
        BrokenFileCase{"OneLongTextSharedByEveryReferenceBinary",
                       binaryArrayReferringTo(99'998, binaryAsciiText(QByteArray(16 * 1024, 'x')))}),
    [](const testing::TestParamInfo<BrokenFileCase>& info) { return std::string(info.param.name); });

// makeList builds a one-text list in a given format, size is the exact byte count wanted, and read
// tells whether the history is expected to read that file.
struct FileSizeCase {
    const char* name;
    QByteArray (*makeList)(const QByteArray& text);
    qint64 size;
    bool read;
};

class QVHistoryFileSizeTest : public QVHistoryTest, public testing::WithParamInterface<FileSizeCase> {};

// A file larger than any real history is moved aside unread, whatever it holds, as a damaged one is.
TEST_P(QVHistoryFileSizeTest, AFilePastTheBoundIsMovedAsideUnread) {
    const FileSizeCase& c = GetParam();
    // listOfSize retries with the text length moved by the gap to the wanted size. The assertion
    // catches a size it could not reach exactly.
    const QByteArray list = listOfSize(c.size, c.makeList);
    ASSERT_EQ(list.size(), c.size);
    writeBytes(list);
    const LogCapture log;
    const QVHistory history(kFileName, 100);

    // A file that is read holds its one long text. A file past the bound gives an empty history,
    // its bytes are moved aside whole, and the log names the size as the cause.
    EXPECT_EQ(history.items().size(), c.read ? 1 : 0);
    EXPECT_EQ(::fileBytes(filePath() + QStringLiteral(".aside")), c.read ? QByteArray() : list);
    EXPECT_EQ(log.text().contains(QStringLiteral("History file is too large")), !c.read)
        << log.text().toStdString();
}

// Each format is tried at kMaximumFileBytes and one byte past it, so the bound itself is still
// read.
INSTANTIATE_TEST_SUITE_P(
    Sizes, QVHistoryFileSizeTest,
    testing::Values(FileSizeCase{"XmlAtTheBound", &xmlListOf, QVHistory::kMaximumFileBytes, true},
                    FileSizeCase{"XmlPastTheBound", &xmlListOf, QVHistory::kMaximumFileBytes + 1, false},
                    FileSizeCase{"BinaryAtTheBound", &binaryListOf, QVHistory::kMaximumFileBytes, true},
                    FileSizeCase{"BinaryPastTheBound", &binaryListOf, QVHistory::kMaximumFileBytes + 1,
                                 false}),
    [](const testing::TestParamInfo<FileSizeCase>& info) { return std::string(info.param.name); });

// piece is repeated after each text's number up to length characters. added counts the long texts
// put on top of a hundred short ones, fitsAlone tells whether one such text can be saved by
// itself, and kept is the count in memory at the end.
struct LongTextCase {
    const char* name;
    QString piece;
    qsizetype length;
    int added;
    bool fitsAlone;
    int kept;
};

class QVHistoryLongTextTest : public QVHistoryTest, public testing::WithParamInterface<LongTextCase> {};

// Long texts, added to a hundred short ones, carry the list past what a file the next start reads holds,
// sooner where escaping ('&', '<') or UTF-8 makes a character take more than a byte. Each save leaves
// out the oldest texts until it fits, so the file and the list in memory hold the same newest texts, and
// the next start reads them all; a text too long to fit even alone is not kept and leaves the list as
// it was.
TEST_P(QVHistoryLongTextTest, EachSaveKeepsTheNewestTextsThatFitInAFileTheNextStartReads) {
    const LongTextCase& c = GetParam();
    QStringList newest = newestFirst(numberedTexts(100));
    writeFile(newest);
    QVHistory history(kFileName, 100);
    for (const QString& text : longTexts(c.added, c.piece, c.length)) {
        SCOPED_TRACE(text.left(12).toStdString());
        history.add(text);
        // Only texts that fit alone enter the expected order; a text that does not fit is never in
        // the list.
        if (c.fitsAlone)
            newest.prepend(text);
        ASSERT_LE(fileBytes().size(), QVHistory::kMaximumFileBytes);
        // Memory must hold a prefix of newest, however many texts the bound left room for.
        ASSERT_EQ(history.items(), newest.first(history.items().size()));
        ASSERT_EQ(storedTexts(), history.items());
        // A fresh start must read exactly the saved list, so no save writes a file the next start
        // would reject.
        ASSERT_EQ(QVHistory(kFileName, 100).items(), history.items());
        ASSERT_FALSE(QFile::exists(filePath() + QStringLiteral(".aside")));
    }
    EXPECT_EQ(history.items(), newest.first(c.kept));
}

// A 32,767-letter text is 32,767 bytes; three fit, dropping all short ones. 32,761 ampersands
// become &amp; at five bytes each, about 164 KB, and 32,761 less-than signs become &lt; at four,
// about 131 KB; neither fits alone, so the 100 short texts stay. The multi-byte piece is four
// UTF-16 units but nine UTF-8 bytes, so 8,190 repeats make about 74 KB and only one fits.
INSTANTIATE_TEST_SUITE_P(
    Texts, QVHistoryLongTextTest,
    testing::Values(LongTextCase{"LettersAsLongAsTheSearchFieldTakes", "x", 32'767, 5, true, 3},
                    LongTextCase{"AmpersandsAsLongAsTheSearchFieldTakes", "&", 32'767, 2, false, 100},
                    LongTextCase{"LessThanSignsAsLongAsTheSearchFieldTakes", "<", 32'767, 2, false, 100},
                    LongTextCase{"MultiByteCharactersAsLongAsTheSearchFieldTakes", QStringLiteral("ø€😀"),
                                 32'767, 3, true, 1},
                    LongTextCase{"AHundredTextsOfMarkupAndLettersOverAKilobyteEach",
                                 QStringLiteral("Bjørn & Co <AS> "), 1'400, 100, true, 55}),
    [](const testing::TestParamInfo<LongTextCase>& info) { return std::string(info.param.name); });

// Entries of other types are dropped, and the texts around them keep their order.
TEST_F(QVHistoryTest, EntriesThatAreNotTextsAreSkipped) {
    writeFile(QVariantList{QStringLiteral("Oslo"), 47, QVariantList{QStringLiteral("x")},
                           QStringLiteral("Bergen")});
    const QVHistory history(kFileName, 100);
    EXPECT_EQ(history.items(), (QStringList{QStringLiteral("Oslo"), QStringLiteral("Bergen")}));
}

// Clearing writes a file that still reads as a list, an empty one.
TEST_F(QVHistoryTest, ClearSavesAnEmptyList) {
    writeFile(QStringList{QStringLiteral("Oslo")});
    QVHistory history(kFileName, 100);
    history.clear();
    EXPECT_TRUE(history.items().isEmpty());
    EXPECT_TRUE(storedTexts().isEmpty());
}

// An XML property list cannot hold a NUL character: such a text is not kept, and the texts searched
// for after it are still saved.
TEST_F(QVHistoryTest, ATextWithANulIsNotKeptAndDoesNotStopLaterSaves) {
    QVHistory history(kFileName, 100);
    history.add(QStringLiteral("Oslo"));
    // The NUL text is refused, so items() shows Bergen, Oslo without it, and the next save still
    // succeeds.
    history.add(QStringLiteral("Os") + QChar(0) + QStringLiteral("lo"));
    history.add(QStringLiteral("Bergen"));

    const QStringList expected{QStringLiteral("Bergen"), QStringLiteral("Oslo")};
    EXPECT_EQ(history.items(), expected);
    EXPECT_EQ(storedTexts(), expected);
}

// A save killed midway leaves its temporary file beside the history; the next start removes it and
// no other file of the Documents folder.
TEST_F(QVHistoryTest, StartingRemovesWhatAKilledSaveLeftAndNothingElse) {
    const QDir documents(m_environment.documentsDirectory());
    // The killed write never completed, so only its temporary file is left, not a history file.
    ASSERT_NO_FATAL_FAILURE(killAWriteMidway(documents.filePath(kFileName)));
    writeFileBytes(documents.filePath(QStringLiteral("keepme.sqlite")), "SQLite format 3");

    // Starting without any change writes no history file, so the folder ends with only the
    // unrelated file.
    const QVHistory history(kFileName, 100);
    EXPECT_EQ(documents.entryList(QDir::Files), QStringList{QStringLiteral("keepme.sqlite")});
}
