#include <tuple>

#include <gtest/gtest.h>

#include "ContactEditorKeys.h"
#include "ContactEditorRows.h"
#include "ContactScreens.h"
#include "lib/QVAddressBookContact.h"
#include "lib/QVAddressBookHelper.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/ui/TextInput.h"

namespace {

// A person saves a company as a new contact, on a phone and in the tablet's editor as wide as the
// screen, and reads what the editor shows.
class ContactEditorJourneyTest : public testing::TestWithParam<ui::Idiom> {
protected:
    // The editor of the new contact made of the first company found for the query.
    addressbook::NewPersonViewController* openTheEditor(const QString& query = QStringLiteral("hansen")) {
        SaveContactController* save = screens.openSaveContact(query);
        if (!save)
            return nullptr;
        app.tap(save->saveButton());
        ui::NavigationController* shown = screens.waitForEditor(save);
        return shown ? editorOf(shown) : nullptr;
    }

    addressbook::TemporaryStore store;
    RunningApp app{GetParam()};
    ContactScreens screens{app};
};

TEST_P(ContactEditorJourneyTest, ShowsEveryCaptionAndValueWholeAndTheNoteLineByLine) {
    addressbook::NewPersonViewController* editor = openTheEditor();
    ASSERT_NE(editor, nullptr);
    const QString note = editor->form().fields().last().text;
    ASSERT_GE(note.count(QLatin1Char('\n')), 2) << note.toStdString();
    expectEveryRowShownWhole(editor);
}

// A value typed longer than its line wraps once the person moves on to another field, which goes
// on editing, also while its row is scrolled out of sight.
TEST_P(ContactEditorJourneyTest, AValueMadeLongerShowsWholeOnceEditingMovesOn) {
    addressbook::NewPersonViewController* editor = openTheEditor();
    ASSERT_NE(editor, nullptr);
    addressbook::PersonFieldCell* mail =
        editorRow(editor, QStringLiteral("E-post"), QStringLiteral("arbeid"));
    ASSERT_NE(mail, nullptr);
    const qsizetype field = mail->fieldIndex();
    app.click(mail->input());
    ASSERT_TRUE(mail->input()->isEditing());
    app.press(Qt::Key_End);
    app.typeKeys(QStringLiteral(".og.en.adresse.som.ikke.får.plass.på.én.linje"));
    ui::TextInput* firstName = editorRow(editor, QStringLiteral("Navn"), QStringLiteral("Fornavn"))->input();
    app.click(firstName);
    EXPECT_EQ(editor->form().fields().at(field).text,
              "post@advokat-hansen.example.og.en.adresse.som.ikke.får.plass.på.én.linje");
    EXPECT_EQ(ui::TextInput::firstResponder(), firstName);
    expectEveryRowShownWhole(editor);
    EXPECT_EQ(ui::TextInput::firstResponder(), firstName);
}

// Tab goes down the rows as they stand, to Hjemmeside and Notat below the fold too, and round to
// Fornavn; Shift+Tab goes up from Notat.
TEST_P(ContactEditorJourneyTest, TabAndShiftTabGoRoundTheRowsAsTheyStandScrollingEachIntoSight) {
    addressbook::NewPersonViewController* editor = openTheEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectTheKeyGoesRoundTheFields(app, editor, Qt::Key_Tab));
    app.window()->endEditing(true);
    ASSERT_NO_FATAL_FAILURE(expectTheKeyGoesRoundTheFields(app, editor, Qt::Key_Backtab));
}

// The note shows its lines while it edits, Return adds one, the row grows to show it, and the
// contact is saved with it; Return in a field of one line adds no line.
TEST_P(ContactEditorJourneyTest, TheNoteEditsLineByLineAndReturnStartsANewLine) {
    addressbook::NewPersonViewController* editor = openTheEditor();
    ASSERT_NE(editor, nullptr);
    addressbook::PersonFieldCell* note = editorRow(editor, QStringLiteral("Notat"), QStringLiteral("Notat"));
    ASSERT_NE(note, nullptr);
    const QString written = fieldOf(editor, note).text;
    ASSERT_GE(written.count(QLatin1Char('\n')), 2) << written.toStdString();
    app.click(note->input());
    EXPECT_TRUE(editsLineByLine(editor, note));

    const qreal oneLineLess = note->frame().height();
    app.press(Qt::Key_End, Qt::ControlModifier);
    app.press(Qt::Key_Return);
    app.typeKeys(QStringLiteral("Parkering i bakgården"));
    app.settle();
    const QString typed = written + QStringLiteral("\nParkering i bakgården");
    EXPECT_EQ(fieldOf(editor, note).text, typed);
    EXPECT_GT(note->frame().height(), oneLineLess);
    EXPECT_TRUE(editsLineByLine(editor, note));

    addressbook::PersonFieldCell* firstName =
        editorRow(editor, QStringLiteral("Navn"), QStringLiteral("Fornavn"));
    ASSERT_NE(firstName, nullptr);
    app.click(firstName->input());
    app.typeKeys(QStringLiteral("Ola"));
    app.press(Qt::Key_Return);
    app.typeKeys(QStringLiteral("Nordmann"));
    EXPECT_EQ(fieldOf(editor, firstName).text, QStringLiteral("OlaNordmann"));

    ASSERT_NO_FATAL_FAILURE(screens.tapDone(editor->navigationController()));
    const QList<QVAddressBookContact> saved = QVAddressBookHelper().contacts();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().note(), typed);
    EXPECT_EQ(saved.first().firstName(), QStringLiteral("OlaNordmann"));
}

// A person types into a field, turns the mouse wheel until the field's row has left the editor's
// sight and types on: every key reaches the field, which comes back into sight as it is typed into,
// and Shift+Tab goes on from it.
TEST_P(ContactEditorJourneyTest, TypingIntoAFieldScrolledOutOfSightReachesItAndBringsItIntoSight) {
    addressbook::NewPersonViewController* editor = openTheEditor();
    ASSERT_NE(editor, nullptr);
    ui::TableView* table = editor->tableView();
    struct ScrolledAway {
        const char* section;
        const char* caption;
        int notches; // positive: towards the top
    };
    // Fornavn stands at the top and Notat at the bottom of the rows.
    const ScrolledAway cases[] = {{"Navn", "Fornavn", -1}, {"Notat", "Notat", 1}};
    for (const ScrolledAway& scrolled : cases) {
        SCOPED_TRACE(scrolled.caption);
        addressbook::PersonFieldCell* row =
            editorRow(editor, QString::fromUtf8(scrolled.section), QString::fromUtf8(scrolled.caption));
        ASSERT_NE(row, nullptr);
        const qsizetype field = row->fieldIndex();
        const ui::IndexPath rowPath = *table->indexPathForCell(row);
        const auto rowInSight = [&] {
            return table->rectForRowAtIndexPath(rowPath).intersects(table->bounds());
        };
        const QString written = editor->form().fields().at(field).text;
        app.click(row->input());
        app.press(Qt::Key_End, Qt::ControlModifier);
        app.typeKeys(QStringLiteral("før"));
        for (int turn = 0; turn < 20 && rowInSight(); ++turn)
            app.wheel(table, scrolled.notches);
        ASSERT_FALSE(rowInSight());

        app.typeKeys(QStringLiteral(" og etter"));
        app.settle();

        EXPECT_EQ(editor->form().fields().at(field).text, written + QStringLiteral("før og etter"));
        addressbook::PersonFieldCell* editing = editingRow(editor);
        ASSERT_NE(editing, nullptr);
        EXPECT_EQ(editing->fieldIndex(), field);
        EXPECT_TRUE(inSight(editor, editing->input(), editing->input()->bounds()));
        EXPECT_TRUE(app.window()->reachesByTouch(editing->input()));

        // Shift+Tab goes on from the field: to the one before it, or round to the last.
        app.press(Qt::Key_Backtab);
        const qsizetype count = editor->form().fields().size();
        ASSERT_NE(editingRow(editor), nullptr);
        EXPECT_EQ(editingRow(editor)->fieldIndex(), (field + count - 1) % count);
        app.window()->endEditing(true);
    }
}

// A company without an info text has a note that ends with a line break. Shift+Tab from no field
// goes to the note, with the cursor after its text, on the empty last line: every line shows, the
// first where it stood before the note began editing.
TEST_P(ContactEditorJourneyTest, TheNoteTabbedIntoShowsFromItsFirstLine) {
    addressbook::NewPersonViewController* editor = openTheEditor(QStringLiteral("hagedesign"));
    ASSERT_NE(editor, nullptr);
    addressbook::PersonFieldCell* note = editorRow(editor, QStringLiteral("Notat"), QStringLiteral("Notat"));
    ASSERT_NE(note, nullptr);
    const QString text = fieldOf(editor, note).text;
    ASSERT_TRUE(text.startsWith(QStringLiteral("Bransje:")) && text.endsWith(QLatin1Char('\n')))
        << text.toStdString();
    const qreal firstLineShown = firstLineTop(note->detailTextLabel(), note);

    app.press(Qt::Key_Backtab);

    ASSERT_EQ(editingRow(editor), note);
    EXPECT_TRUE(editsLineByLine(editor, note));
    EXPECT_NEAR(firstLineTop(qobject_cast<ui::TextView*>(note->input()), note), firstLineShown, 1);
}

INSTANTIATE_TEST_SUITE_P(Idioms, ContactEditorJourneyTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);

// A key that does what "Ferdig" does, pressed after typing into a row (a field of one line or the
// note), or before any row edits; the row whose value the saved contact shows.
struct SaveKeyCase {
    const char* name;
    QKeyCombination keys;
    bool typed;
    const char* section;
    const char* caption;
    QString (QVAddressBookContact::*saved)() const;
};

void PrintTo(const SaveKeyCase& key, std::ostream* os) {
    *os << key.name;
}

const SaveKeyCase kSaveKeys[] = {
    {"CtrlReturnInAField", QKeyCombination(Qt::CTRL, Qt::Key_Return), true, "Navn", "Fornavn",
     &QVAddressBookContact::firstName},
    {"CtrlSInAField", QKeyCombination(Qt::CTRL, Qt::Key_S), true, "Navn", "Fornavn",
     &QVAddressBookContact::firstName},
    {"CtrlReturnInTheNote", QKeyCombination(Qt::CTRL, Qt::Key_Return), true, "Notat", "Notat",
     &QVAddressBookContact::note},
    {"CtrlSInTheNote", QKeyCombination(Qt::CTRL, Qt::Key_S), true, "Notat", "Notat",
     &QVAddressBookContact::note},
    {"CtrlSBeforeAnyRowEdits", QKeyCombination(Qt::CTRL, Qt::Key_S), false, "Navn", "Firma",
     &QVAddressBookContact::organization},
};

class ContactEditorSaveKeyTest : public testing::TestWithParam<std::tuple<ui::Idiom, SaveKeyCase>> {
protected:
    addressbook::TemporaryStore store;
    RunningApp app{std::get<0>(GetParam())};
    ContactScreens screens{app};
};

// Ctrl+Return and Ctrl+S save the contact with what was typed and close the editor, as "Ferdig"
// does, wherever the keyboard is; in the note, Ctrl+Return adds no line.
TEST_P(ContactEditorSaveKeyTest, SavesWhatWasTypedAsFerdigDoes) {
    const SaveKeyCase& key = std::get<1>(GetParam());
    SaveContactController* save = screens.openSaveContact();
    ASSERT_NE(save, nullptr);
    app.tap(save->saveButton());
    ui::NavigationController* shown = screens.waitForEditor(save);
    ASSERT_NE(shown, nullptr);
    addressbook::NewPersonViewController* editor = editorOf(shown);
    addressbook::PersonFieldCell* row =
        editorRow(editor, QString::fromUtf8(key.section), QString::fromUtf8(key.caption));
    ASSERT_NE(row, nullptr);
    if (key.typed) {
        app.click(row->input());
        app.press(Qt::Key_End, Qt::ControlModifier);
        app.typeKeys(QStringLiteral("Ekstra"));
        ASSERT_TRUE(fieldOf(editor, row).text.endsWith(QStringLiteral("Ekstra")));
    }
    const QString expected = fieldOf(editor, row).text;
    ASSERT_FALSE(expected.isEmpty());

    app.press(key.keys.key(), key.keys.keyboardModifiers());

    EXPECT_EQ(save->presentedViewController(), nullptr);
    const QList<QVAddressBookContact> saved = QVAddressBookHelper().contacts();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ((saved.first().*key.saved)(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ContactEditorSaveKeyTest,
    testing::Combine(testing::Values(ui::Idiom::Phone, ui::Idiom::Pad), testing::ValuesIn(kSaveKeys)),
    [](const testing::TestParamInfo<std::tuple<ui::Idiom, SaveKeyCase>>& info) {
        return idiomName({std::get<0>(info.param), info.index}) + std::get<1>(info.param).name;
    });

} // namespace
