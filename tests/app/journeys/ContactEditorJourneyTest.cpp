#include <gtest/gtest.h>

#include "ContactEditorRows.h"
#include "ContactScreens.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/ui/TextField.h"

namespace {

// A person saves a company as a new contact, on a phone and in the tablet's editor as wide as the
// screen, and reads what the editor shows.
class ContactEditorJourneyTest : public testing::TestWithParam<ui::Idiom> {
protected:
    // The editor of the new contact made of the first company found for "hansen".
    addressbook::NewPersonViewController* openTheEditor() {
        SaveContactController* save = screens.openSaveContact();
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
// on editing until its row is scrolled out of sight.
TEST_P(ContactEditorJourneyTest, AValueMadeLongerShowsWholeOnceEditingMovesOn) {
    addressbook::NewPersonViewController* editor = openTheEditor();
    ASSERT_NE(editor, nullptr);
    addressbook::PersonFieldCell* mail =
        editorRow(editor, QStringLiteral("E-post"), QStringLiteral("arbeid"));
    ASSERT_NE(mail, nullptr);
    const qsizetype field = mail->fieldIndex();
    app.click(mail->textField());
    ASSERT_TRUE(mail->textField()->isEditing());
    app.press(Qt::Key_End);
    app.typeKeys(QStringLiteral(".og.en.adresse.som.ikke.får.plass.på.én.linje"));
    app.click(editorRow(editor, QStringLiteral("Navn"), QStringLiteral("Fornavn"))->textField());
    EXPECT_EQ(editor->form().fields().at(field).text,
              "post@advokat-hansen.example.og.en.adresse.som.ikke.får.plass.på.én.linje");
    EXPECT_EQ(ui::TextField::firstResponder(),
              editorRow(editor, QStringLiteral("Navn"), QStringLiteral("Fornavn"))->textField());
    expectEveryRowShownWhole(editor);
    // Scrolled out of sight, the field ended its editing; no other field began one unasked.
    EXPECT_EQ(ui::TextField::firstResponder(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Idioms, ContactEditorJourneyTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);

} // namespace
