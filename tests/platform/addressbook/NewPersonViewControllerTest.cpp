/*
 * Drives the person editor end to end against a temporary store. SetUp saves one person through
 * one AddressBook, and openEditor loads that person into the editor through a second, fresh
 * AddressBook, so edits reach the database only when the editor saves. Cells are found by the
 * section and caption of their form field, and type() replaces a cell's text through its line or
 * text edit, as typing does. A RecordingDelegate collects each person the editor reports, and
 * reread() opens yet another AddressBook to see what was really stored.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTextEdit>

#include "platform/addressbook/NewPersonViewController.h"
#include "platform/addressbook/PersonFieldCell.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

using namespace addressbook;

namespace {

// Records each callback in order, with null meaning the editor ended without a person. Checking
// the controller inside the callback catches reports made for some other editor.
class RecordingDelegate : public QObject, public NewPersonViewControllerDelegate {
    Q_OBJECT

public:
    void newPersonViewController(NewPersonViewController* controller,
                                 std::shared_ptr<Person> person) override {
        EXPECT_EQ(controller, expectedController);
        people.append(person);
    }

    // Set by openEditor; before that, any report fails the check because the controller is not
    // null.
    NewPersonViewController* expectedController = nullptr;
    QList<std::shared_ptr<Person>> people;
};

class EditorTest : public testing::Test {
protected:
    // Every test starts from one stored person with a first name and one home phone. save()
    // returns a value only on failure. The record id and a copy of the data are kept so later
    // tests can compare against them.
    void SetUp() override {
        const std::shared_ptr<AddressBook> book = AddressBook::create();
        const std::shared_ptr<Person> person = Person::create();
        person->setText(Property::FirstName, QStringLiteral("Kari"));
        person->setMultiValue(Property::Phone, {{kHomeLabel, QStringLiteral("22 33 44 55")}});
        book->addRecord(person);
        ASSERT_FALSE(book->save().has_value());
        recordId = person->recordId();
        stored = person->data();
    }

    // An editor of the stored person in a view of the height, laid out.
    void openEditor(qreal height) {
        // A fresh book, not SetUp's, so the editor works on the person as read back from the
        // store.
        book = AddressBook::create();
        editor.setAddressBook(book);
        editor.setDisplayedPerson(book->personWithId(recordId));
        editor.setNewPersonViewDelegate(&delegate);
        delegate.expectedController = &editor;
        // The height decides how many rows are laid out at once. 2000 leaves room for every row
        // the tests look up, while 150 forces scrolling before the later rows get cells.
        editor.view()->setFrame(QRectF(0, 0, 320, height));
        editor.tableView()->setFrame(editor.view()->bounds());
        editor.tableView()->layoutIfNeeded();
    }

    // Searches only visible cells, so a row scrolled out of view gives nullptr. A cell's
    // fieldIndex maps it back to the form field that holds its section and caption.
    PersonFieldCell* cellOf(const QString& section, const QString& caption) const {
        for (ui::TableViewCell* visible : editor.tableView()->visibleCells()) {
            auto* cell = qobject_cast<PersonFieldCell*>(visible);
            if (!cell)
                continue;
            const PersonForm::Field& field = editor.form().fields().at(cell->fieldIndex());
            if (field.section == section && field.caption == caption)
                return cell;
        }
        return nullptr;
    }

    // Replaces the row's value as the user's typing does.
    void type(const QString& section, const QString& caption, const QString& text) const {
        // An ASSERT inside a void helper returns only from the helper. The calling test carries
        // on, but the failure is still recorded.
        PersonFieldCell* cell = cellOf(section, caption);
        ASSERT_TRUE(cell) << caption.toStdString();
        // Select-all then insert replaces the whole value through the widget's own editing path,
        // so the editor sees a user's edit. Rows backed by a QLineEdit use TextField and the
        // others use TextView.
        if (auto* field = qobject_cast<ui::TextField*>(cell->input())) {
            field->lineEdit()->selectAll();
            field->lineEdit()->insert(text);
        } else if (auto* view = qobject_cast<ui::TextView*>(cell->input())) {
            view->textEdit()->selectAll();
            view->textEdit()->insertPlainText(text);
        }
    }

    // A separate AddressBook shows only what reached the store, not unsaved edits held by the
    // editor's book.
    std::shared_ptr<Person> reread() const { return AddressBook::create()->personWithId(recordId); }

    TemporaryStore store;
    qint64 recordId = kInvalidRecordId;
    PersonData stored;
    std::shared_ptr<AddressBook> book;
    RecordingDelegate delegate;
    NewPersonViewController editor;
};

} // namespace

// The headers and captions are the form's Norwegian labels, and each cell starts with its stored
// value. With height 2000 both the Navn and the Telefon rows have cells.
TEST_F(EditorTest, ShowsThePersonsFieldsInSections) {
    openEditor(2000);
    EXPECT_EQ(editor.tableView()->numberOfSections(), 6);
    EXPECT_EQ(editor.tableViewTitleForHeaderInSection(editor.tableView(), 1), QStringLiteral("Telefon"));
    ASSERT_TRUE(cellOf(QStringLiteral("Navn"), QStringLiteral("Fornavn")));
    EXPECT_EQ(cellOf(QStringLiteral("Navn"), QStringLiteral("Fornavn"))->input()->text(),
              QStringLiteral("Kari"));
    EXPECT_EQ(cellOf(QStringLiteral("Telefon"), QStringLiteral("hjem"))->input()->text(),
              QStringLiteral("22 33 44 55"));
}

// At height 150 the later rows get cells only after scrolling. The test edits each row as it comes
// into view, and Done must still save edits whose cells have already gone.
TEST_F(EditorTest, DoneStoresTheEditsIncludingThoseOfRowsScrolledAway) {
    openEditor(150);
    type(QStringLiteral("Navn"), QStringLiteral("Etternavn"), QStringLiteral("Nordmann"));
    ui::TableView* table = editor.tableView();
    table->scrollToRowAtIndexPath({1, 0}, false);
    PersonFieldCell* phone = cellOf(QStringLiteral("Telefon"), QStringLiteral("hjem"));
    ASSERT_TRUE(phone);
    // Clearing the only phone number must remove the Phone value altogether, as the last check
    // shows.
    qobject_cast<ui::TextField*>(phone->input())->clearButtonTapped();
    // Content height minus view height is the largest offset, so this scrolls to the bottom, where
    // Notat and Hjemmeside are.
    table->setContentOffset(QPointF(0, table->contentSize().height() - table->bounds().height()));
    type(QStringLiteral("Notat"), QStringLiteral("Notat"), QStringLiteral("Ny; linje,\nøæå"));
    type(QStringLiteral("Hjemmeside"), QStringLiteral("hjemmeside"), QStringLiteral("https://kari.no"));

    // The first right bar button is Done. Its report must carry the same person object the
    // editor's book holds.
    editor.navigationItem()->rightBarButtonItems().value(0)->trigger();

    ASSERT_EQ(delegate.people.size(), 1);
    EXPECT_EQ(delegate.people.first(), book->personWithId(recordId));
    const std::shared_ptr<Person> saved = reread();
    EXPECT_EQ(saved->text(Property::FirstName), QStringLiteral("Kari"));
    EXPECT_EQ(saved->text(Property::LastName), QStringLiteral("Nordmann"));
    EXPECT_EQ(saved->text(Property::Note), QStringLiteral("Ny; linje,\nøæå"));
    EXPECT_EQ(saved->multiValue(Property::Url),
              MultiValue({{kHomePageLabel, QStringLiteral("https://kari.no")}}));
    EXPECT_FALSE(saved->multiValue(Property::Phone).has_value());
}

// Cancel must undo every unsaved change in the editor's book. That includes the organization set
// on the person outside the editor, and the store must be left exactly as SetUp wrote it.
TEST_F(EditorTest, CancelRevertsTheAddressBookAndReportsNoPersonOnce) {
    openEditor(2000);
    book->personWithId(recordId)->setText(Property::Organization, QStringLiteral("Merged AS"));
    type(QStringLiteral("Navn"), QStringLiteral("Fornavn"), QStringLiteral("Kristin"));

    ui::BarButtonItem* cancel = editor.navigationItem()->leftBarButtonItems().value(0);
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->title(), NewPersonViewController::kCancelTitle);
    cancel->trigger();

    // Exactly one report, and it is null.
    EXPECT_EQ(delegate.people, QList<std::shared_ptr<Person>>({nullptr}));
    EXPECT_FALSE(book->hasUnsavedChanges());
    EXPECT_TRUE(book->personWithId(recordId)->data() == stored);
    EXPECT_TRUE(reread()->data() == stored);
}

// Without a displayed person the form starts blank. Done adds a new record, so the reported
// person's id reads back from the store, which now holds two people.
TEST_F(EditorTest, DoneWithoutADisplayedPersonAddsANewOne) {
    openEditor(2000);
    editor.setDisplayedPerson(nullptr);
    editor.tableView()->layoutIfNeeded();
    type(QStringLiteral("Navn"), QStringLiteral("Firma"), QStringLiteral("Nytt Firma AS"));
    editor.done();

    ASSERT_EQ(delegate.people.size(), 1);
    const std::shared_ptr<Person> added =
        AddressBook::create()->personWithId(delegate.people.first()->recordId());
    ASSERT_TRUE(added);
    EXPECT_EQ(added->text(Property::Organization), QStringLiteral("Nytt Firma AS"));
    EXPECT_EQ(AddressBook::create()->people().size(), 2);
}

#include "NewPersonViewControllerTest.moc"
