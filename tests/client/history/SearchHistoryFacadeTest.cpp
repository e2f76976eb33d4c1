/*
 * Tests SearchHistoryFacade, which keeps searched texts in the same history file the fixture
 * reads. It stores the newest 100, shows the newest 50, obeys an on/off setting in UserDefaults,
 * and offers prefix suggestions. Tests write the file or the setting first, build a facade, and
 * compare mostRecentItems(), suggestionsForQuery() and storedTexts().
 */
#include <optional>

#include <gtest/gtest.h>

#include <QDir>

#include "client/history/SearchHistoryFacade.h"
#include "lib/QVStringSuggestionItem.h"
#include "HistoryFileTest.h"
#include "platform/foundation/UserDefaults.h"
#include "support/TestFiles.h"

namespace {

// The UserDefaults key the cases set; when it is absent the history behaves as if it were on.
const QString kSettingKey = QStringLiteral("SearchHistoryEnabled");

using SearchHistoryFacadeTest = HistoryFileTest;

// The values of text items; a suggestion of another kind shows as a mark that fails the comparison.
QStringList suggestedTexts(const QList<std::shared_ptr<QVSuggestionsItem>>& items) {
    QStringList texts;
    for (const auto& item : items) {
        // The cast yields null for any other kind of suggestion item, which then shows as the
        // mark.
        const auto textItem = std::dynamic_pointer_cast<QVStringSuggestionItem>(item);
        texts.append(textItem ? textItem->value() : QStringLiteral("<not a text item>"));
    }
    return texts;
}

} // namespace

TEST_F(SearchHistoryFacadeTest, KeepsTheNewestHundredAndShowsTheNewestFifty) {
    SearchHistoryFacade history;
    const QStringList searched = numberedTexts(120);
    for (const QString& text : searched)
        history.add(text);

    // Of 120 texts, the file holds text 120 down to text 21, and the shown list holds text 120
    // down to text 71.
    EXPECT_EQ(storedTexts(), newestFirst(searched.mid(20)));
    EXPECT_EQ(history.mostRecentItems(), newestFirst(searched.mid(70)));
}

TEST_F(SearchHistoryFacadeTest, SearchingTheSameTextAgainMovesItToTheFront) {
    SearchHistoryFacade history;
    for (const char* text : {"Oslo", "Bergen", "Oslo"})
        history.add(QString::fromUtf8(text));

    EXPECT_EQ(history.mostRecentItems(), (QStringList{QStringLiteral("Oslo"), QStringLiteral("Bergen")}));
    EXPECT_EQ(storedTexts(), history.mostRecentItems());
}

TEST_F(SearchHistoryFacadeTest, ReadsAnExistingFileTrimmedToAHundred) {
    const QStringList stored = newestFirst(numberedTexts(130));
    writeFile(stored);
    SearchHistoryFacade history;
    history.add(QStringLiteral("Hotel"));

    // The 130 stored texts are cut to 100 when read, so after Hotel the file holds Hotel and the
    // 99 newest stored.
    EXPECT_EQ(storedTexts(), QStringList{QStringLiteral("Hotel")} + stored.first(99));
}

// setting is written to UserDefaults only when it holds a value; enabled is the behaviour
// expected.
struct SettingCase {
    const char* name;
    std::optional<bool> setting;
    bool enabled;
};

class SearchHistorySettingTest : public SearchHistoryFacadeTest,
                                 public testing::WithParamInterface<SettingCase> {};

TEST_P(SearchHistorySettingTest, OffHidesAndFreezesTheHistoryButClearStillEmptiesIt) {
    const SettingCase& c = GetParam();
    // Nothing is written for the absent case, so the key stays unset.
    if (c.setting)
        foundation::UserDefaults::standard().setBool(kSettingKey, *c.setting);
    const QStringList stored{QStringLiteral("Pizza"), QStringLiteral("Hotel")};
    writeFile(stored);
    SearchHistoryFacade history;

    history.add(QStringLiteral("pizza bar"));
    // With the history off, the add leaves the file as it was.
    const QStringList afterAdd = c.enabled ? QStringList{QStringLiteral("pizza bar")} + stored : stored;
    EXPECT_EQ(storedTexts(), afterAdd);
    EXPECT_EQ(history.mostRecentItems(), c.enabled ? afterAdd : QStringList());
    // For "p", both Pizza and pizza bar match without regard to case, capitals first; Hotel does
    // not match.
    EXPECT_EQ(suggestedTexts(history.suggestionsForQuery(QStringLiteral("p"))),
              c.enabled ? (QStringList{QStringLiteral("Pizza"), QStringLiteral("pizza bar")})
                        : QStringList());

    // Even with the history off, clear empties both the file and what is shown.
    history.clear();
    EXPECT_TRUE(storedTexts().isEmpty());
    EXPECT_TRUE(history.mostRecentItems().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Settings, SearchHistorySettingTest,
                         testing::Values(SettingCase{"Absent", std::nullopt, true},
                                         SettingCase{"On", true, true}, SettingCase{"Off", false, false}),
                         [](const testing::TestParamInfo<SettingCase>& info) {
                             return std::string(info.param.name);
                         });

struct UnreadableFileCase {
    const char* name;
    // Puts what is no history in the file's place.
    void (*make)(const QString& path);
};

class ClearingAtTheStartTest : public SearchHistoryFacadeTest,
                               public testing::WithParamInterface<UnreadableFileCase> {};

// The start clears a history switched off: what is too large or no file to be a history is moved aside
// unread, and the history file then holds an empty list.
TEST_P(ClearingAtTheStartTest, DoesNotReadWhatCannotBeAHistory) {
    foundation::UserDefaults::standard().setBool(kSettingKey, false);
    GetParam().make(filePath());
    // The kind and bytes of what was planted are taken before the facade runs, to compare with the
    // aside copy.
    const bool wasFolder = QFileInfo(filePath()).isDir();
    const bool wasLink = QFileInfo(filePath()).isSymLink();
    const QByteArray bytes = regularFileBytes(filePath());

    // A temporary facade is built and cleared at once, with the setting off.
    SearchHistoryFacade().clear();
    EXPECT_TRUE(storedTexts().isEmpty());
    const QFileInfo aside(filePath() + QStringLiteral(".aside"));
    // exists() follows a link, so a moved link whose target cannot be resolved is still accepted
    // through isSymLink.
    EXPECT_TRUE(aside.exists() || aside.isSymLink());
    // The aside keeps the kind of thing found: a folder stays a folder and a link stays a link, so
    // the thing is moved, not copied.
    EXPECT_EQ(aside.isDir(), wasFolder);
    EXPECT_EQ(aside.isSymLink(), wasLink);
    EXPECT_EQ(regularFileBytes(aside.filePath()), bytes);
}

// One case writes an XML list one byte past kMaximumFileBytes, one a link to a device that never
// ends, and one a folder.
INSTANTIATE_TEST_SUITE_P(
    Files, ClearingAtTheStartTest,
    testing::Values(UnreadableFileCase{"TooLarge",
                                       [](const QString& path) {
                                           writeFileBytes(path,
                                                          HistoryFileTest::listOfSize(
                                                              QVHistory::kMaximumFileBytes + 1, &xmlListOf));
                                       }},
                    UnreadableFileCase{"ALinkToADeviceWithoutEnd",
                                       [](const QString& path) {
                                           QFile::link(QStringLiteral("/dev/zero"), path);
                                       }},
                    UnreadableFileCase{"AFolder",
                                       [](const QString& path) {
                                           QDir().mkpath(path);
                                       }}),
    [](const testing::TestParamInfo<UnreadableFileCase>& info) { return std::string(info.param.name); });

struct SuggestionCase {
    const char* query;
    QStringList expected;
};

class SearchHistorySuggestionTest : public SearchHistoryFacadeTest,
                                    public testing::WithParamInterface<SuggestionCase> {};

// The match ignores case but the excluded exact query does not: "Pizza" leaves out Pizza, while
// "pizza" keeps it.
TEST_P(SearchHistorySuggestionTest, SuggestsPrefixMatchesButNotTheExactQuery) {
    writeFile(QStringList{QStringLiteral("pizza bar"), QStringLiteral("Hotel"), QStringLiteral("Pizza")});
    const SearchHistoryFacade history;
    EXPECT_EQ(suggestedTexts(history.suggestionsForQuery(QString::fromUtf8(GetParam().query))),
              GetParam().expected);
}

// "pizza bar" returns nothing because its only match is itself; the empty query returns every
// text, sorted with capitals first.
INSTANTIATE_TEST_SUITE_P(
    Queries, SearchHistorySuggestionTest,
    testing::Values(SuggestionCase{"pizza", {"Pizza", "pizza bar"}}, SuggestionCase{"Pizza", {"pizza bar"}},
                    SuggestionCase{"PIZZA B", {"pizza bar"}}, SuggestionCase{"pizza bar", {}},
                    SuggestionCase{"", {"Hotel", "Pizza", "pizza bar"}}, SuggestionCase{"x", {}}));
