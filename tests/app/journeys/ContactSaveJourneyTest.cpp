#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <QDir>
#include <QFileInfo>

#include "../../details/contacts/ContactFixtures.h"
#include "ContactEditorRows.h"
#include "ContactScreens.h"
#include "platform/addressbook/NewPersonViewController.h"
#include "platform/addressbook/AddressBookStore.h"
#include "platform/addressbook/PersonFieldCell.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "support/LogCapture.h"
#include "support/ReadOnlyMount.h"
#include "support/SqliteDisk.h"
#include "support/SqliteFiles.h"
#include "support/TestFiles.h"

using foundation::Strings;

namespace {

// A person saves contacts on a phone, by taps and keys, while the disk under the address book fills
// up or the address book may not be written, and edits a contact that another program wrote.
class ContactSaveJourneyTest : public testing::Test {
protected:
    ContactSaveJourneyTest() { storeContact({.firstName = "Kari", .lastName = "Nordmann"}); }

    // The alert with the title, when it is the one dialog on screen.
    static ui::DialogView* alertTitled(const char* titleKey) {
        ui::DialogView* alert = RunningApp::shownAlert<ui::DialogView>();
        return alert && alert->title() == Strings::localized(titleKey) ? alert : nullptr;
    }
    // The alert that the contact was not saved, when it is the one dialog on screen.
    static ui::DialogView* notSavedAlert() { return alertTitled("ContactNotSavedTitle"); }
    // The alert that the address book could not be opened, when it is the one dialog on screen.
    static ui::DialogView* notOpenedAlert() { return alertTitled("AddressBookNotOpenedTitle"); }
    // The editor's field with the caption, when it is on screen.
    static ui::TextField* editorField(addressbook::NewPersonViewController* editor, const QString& caption) {
        for (ui::TableViewCell* visible : editor->tableView()->visibleCells()) {
            auto* cell = qobject_cast<addressbook::PersonFieldCell*>(visible);
            if (cell && fieldOf(editor, cell).caption == caption)
                return qobject_cast<ui::TextField*>(cell->input());
        }
        return nullptr;
    }
    // The save-contact screen over a company's details, and over it the editor of the one stored
    // contact, written as the card by another program, with the company merged into it; nullptr for
    // a screen the way did not reach.
    struct Merging {
        SaveContactController* save = nullptr;
        ui::NavigationController* editing = nullptr;
    };
    Merging mergeIntoAContactWrittenAs(const QByteArray& vcard) {
        runSql(store.databasePath(),
               QByteArray("UPDATE contacts SET vcard = CAST(X'" + vcard.toHex() + "' AS TEXT)").constData());
        Merging merging{screens.openSaveContact()};
        if (!merging.save || merging.save->contacts().size() != 1)
            return merging;
        if (ui::TableViewCell* row = merging.save->table()->cellForRowAtIndexPath({0, 0})) {
            app.tap(row);
            merging.editing = screens.waitForEditor(merging.save);
        }
        return merging;
    }
    // From a company's details to the editor of a new contact, with a first name typed in.
    ui::NavigationController* typeANewContact(SaveContactController* save) {
        app.tap(save->saveButton());
        ui::NavigationController* editing = screens.waitForEditor(save);
        ui::TextField* firstName = editing ? editorField(editorOf(editing), "Fornavn") : nullptr;
        if (!firstName)
            return nullptr;
        app.click(firstName);
        app.typeKeys(QStringLiteral("Ola"));
        return editing;
    }

    // Every connection to the address book goes through the disk, so it is made first.
    SqliteDisk disk;
    addressbook::TemporaryStore store;
    RunningApp app;
    ContactScreens screens{app};
    const LogCapture log;
};

class SaveFailureTest;

struct SaveFailure {
    const char* name;
    void (SaveFailureTest::*fault)(bool on); // brings the fault about, or ends it
    bool faultBeforeTheScreen; // a read-only file opens read-only; the other faults come at any time
    const char* reason;        // the alert's message, by its key
    const char* logged;        // the store's own error
};

class SaveFailureTest : public ContactSaveJourneyTest, public testing::WithParamInterface<SaveFailure> {
public:
    void fillTheDisk(bool on) { disk.setFull(on); }
    void makeTheFileReadOnly(bool on) { disk.setReadOnly(on); }
    // Another program writes to the address book, so that the app reads its file anew, and then
    // everything after the file's first page turns to garbage; ending the fault puts the file back.
    void damageTheFile(bool on) {
        const QString path = store.databasePath();
        if (!on) {
            writeFileBytes(path, m_intactFile);
            return;
        }
        runSql(path, "UPDATE settings SET value = value; PRAGMA wal_checkpoint(TRUNCATE)");
        m_intactFile = fileBytes(path);
        ASSERT_GT(m_intactFile.size(), kPageSize);
        writeFileBytes(path,
                       m_intactFile.left(kPageSize) + QByteArray(m_intactFile.size() - kPageSize, '\x5a'));
    }

private:
    static constexpr qsizetype kPageSize = 4096;
    QByteArray m_intactFile;
};

TEST_P(SaveFailureTest, DoneTellsWhyTheEditorKeepsWhatWasTypedAndNothingStoredChanges) {
    const SaveFailure& failure = GetParam();
    const QStringList before = storedContacts();
    if (failure.faultBeforeTheScreen)
        (this->*failure.fault)(true);
    SaveContactController* save = screens.openSaveContact();
    ASSERT_NE(save, nullptr);
    ui::NavigationController* editing = typeANewContact(save);
    ASSERT_NE(editing, nullptr);
    (this->*failure.fault)(true);

    screens.tapDone(editing);

    ui::DialogView* alert = notSavedAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), Strings::localized(failure.reason));
    EXPECT_TRUE(log.text().contains(failure.logged)) << log.text().toStdString();
    app.tap(alert->buttonAtIndex(0));
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_EQ(save->presentedViewController(), editing);
    ASSERT_NE(editorField(editorOf(editing), "Fornavn"), nullptr);
    EXPECT_EQ(editorField(editorOf(editing), "Fornavn")->text(), "Ola");
    (this->*failure.fault)(false);
    EXPECT_EQ(storedContacts(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFailureTest,
    testing::Values(SaveFailure{"DiskFull", &SaveFailureTest::fillTheDisk, false, "ContactNotSavedDiskFull",
                                "No space left on device"},
                    SaveFailure{"ReadOnly", &SaveFailureTest::makeTheFileReadOnly, true,
                                "ContactNotSavedReadOnly", "attempt to write a readonly database"},
                    SaveFailure{"DamagedFile", &SaveFailureTest::damageTheFile, false,
                                "ContactNotSavedDamaged", "The address book file is damaged"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactSaveJourneyTest, OnceThereIsRoomDoneAgainSavesWhatWasTyped) {
    const QStringList before = storedContacts();
    SaveContactController* save = screens.openSaveContact();
    ASSERT_NE(save, nullptr);
    ui::NavigationController* editing = typeANewContact(save);
    ASSERT_NE(editing, nullptr);
    disk.setFull(true);
    screens.tapDone(editing);
    ASSERT_NE(notSavedAlert(), nullptr);
    app.tap(notSavedAlert()->buttonAtIndex(0));

    disk.setFull(false);
    screens.tapDone(editing);

    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_TRUE(app.waitFor([&] { return app.front() != save; }));
    const QList<QVAddressBookContact> after = QVAddressBookHelper().contacts();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.last().firstName(), "Ola");
    EXPECT_FALSE(after.last().organization().isEmpty());
}

class OpeningFailureTest;

struct OpeningFailure {
    const char* name;
    bool (OpeningFailureTest::*fault)(); // brings the fault about; false where it cannot be had
    const char* reason;                  // the alert's message, by its key
};

class OpeningFailureTest : public ContactSaveJourneyTest, public testing::WithParamInterface<OpeningFailure> {
public:
    // Too little room for the index of the write-ahead log.
    bool fillTheDisk() {
        disk.setFull(true);
        return true;
    }
    bool makeTheFileSystemReadOnly() {
        m_readOnlyFileSystem.emplace(QFileInfo(store.databasePath()).absolutePath());
        return m_readOnlyFileSystem->inForce();
    }
    // Where the address book's folder should be lies a file.
    bool putAFileWhereTheFolderIs() {
        const QString folder = store.databasePath() + QStringLiteral(".folder");
        writeFileBytes(folder, "no folder");
        addressbook::AddressBookStore::setDatabasePath(
            QDir(folder).filePath(QStringLiteral("addressbook.sqlite")));
        return true;
    }
    void undoTheFaults() {
        disk.setFull(false);
        m_readOnlyFileSystem.reset();
        addressbook::AddressBookStore::setDatabasePath(store.databasePath());
    }

private:
    std::optional<ReadOnlyMount> m_readOnlyFileSystem;
};

// The address book cannot even be opened: the save-contact screen says so and why, and goes, rather
// than list no contacts; nothing stored changes.
TEST_P(OpeningFailureTest, TheScreenSaysTheAddressBookCouldNotBeOpenedAndWhyAndGoes) {
    const QStringList before = storedContacts();
    if (!(this->*GetParam().fault)())
        GTEST_SKIP() << "the fault cannot be had here";
    SaveContactController* save = screens.openSaveContact();
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(app.waitFor([] { return notOpenedAlert() != nullptr; }));
    EXPECT_EQ(notOpenedAlert()->message(), Strings::localized(GetParam().reason));

    app.tap(notOpenedAlert()->buttonAtIndex(0));
    EXPECT_TRUE(app.waitFor([&] { return app.front() != save; }));
    undoTheFaults();
    EXPECT_EQ(storedContacts(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, OpeningFailureTest,
    testing::Values(OpeningFailure{"DiskFull", &OpeningFailureTest::fillTheDisk,
                                   "AddressBookNotOpenedDiskFull"},
                    OpeningFailure{"ReadOnlyFileSystem", &OpeningFailureTest::makeTheFileSystemReadOnly,
                                   "AddressBookNotOpenedReadOnly"},
                    OpeningFailure{"FolderIsAFile", &OpeningFailureTest::putAFileWhereTheFolderIs,
                                   "AddressBookNotOpenedStoreFailed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactSaveJourneyTest, TheTelemarketingContactThatCannotBeSavedIsToldNotCounted) {
    MarketingContactController* warning = screens.openTelemarketingWarning();
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(app.waitFor([warning] { return !warning->addButton()->isHidden(); }));
    disk.setFull(true);

    app.tap(warning->addButton());

    ASSERT_TRUE(app.waitFor([] { return notSavedAlert() != nullptr; }));
    EXPECT_EQ(notSavedAlert()->message(), Strings::localized("ContactNotSavedDiskFull"));
    disk.setFull(false);
    EXPECT_EQ(storedContacts().size(), 1);
}

// A contact another program wrote, with lines the app does not know, a picture it cannot show, a
// number it cannot read and a note that is no UTF-8: merging a company into it adds the company's
// lines and keeps every one of those as it was.
TEST_F(ContactSaveJourneyTest, MergingIntoAContactKeepsEveryLineItDoesNotChange) {
    const QByteArray written = "BEGIN:VCARD\r\n"
                               "VERSION:3.0\r\n"
                               "FN:Kari Nordmann\r\n"
                               "N:Nordmann;Kari;Marie;Dr.;\r\n"
                               "BDAY:1980-01-01\r\n"
                               "TITLE:Daglig leder\r\n"
                               "X-ABUID:5775-TEST\r\n"
                               "item1.TEL;type=pref:+47 22 00 00 01\r\n"
                               "item1.X-ABLabel:Sentralbord\r\n"
                               "TEL;TYPE=\"cell:99 88 77 66\r\n"
                               "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQ==\r\n"
                               "NOTE:Ring f\xf8r kl. 9\r\n"
                               "END:VCARD\r\n";
    const Merging merging = mergeIntoAContactWrittenAs(written);
    ASSERT_NE(merging.editing, nullptr);

    screens.tapDone(merging.editing);

    EXPECT_TRUE(app.waitFor([&] { return app.front() != merging.save; }));
    const QList<QByteArray> writtenLines = written.chopped(2).split('\n');
    const QList<QByteArray> stored = storedVCards(store.databasePath()).first().chopped(2).split('\n');
    QList<QByteArray> kept = stored;
    kept.removeIf([&writtenLines](const QByteArray& line) { return !writtenLines.contains(line); });
    EXPECT_EQ(kept, writtenLines) << stored.join('\n').toStdString();
    EXPECT_GT(stored.size(), kept.size());
    const QVAddressBookContact merged = QVAddressBookHelper().contacts().first();
    EXPECT_FALSE(merged.emails().isEmpty());
    EXPECT_GT(merged.numbers().size(), 1);
}

// A contact another program wrote as vCard 2.1, whose readers take text as ASCII unless a line says
// otherwise: each line that holds other letters once the person has given the contact a first name
// says that it is UTF-8, and no other line does.
TEST_F(ContactSaveJourneyTest, AVersion21ContactKeepsItsLettersReadableForItsReaders) {
    const QByteArray written = "BEGIN:VCARD\r\n"
                               "VERSION:2.1\r\n"
                               "N;CHARSET=ISO-8859-1:Nordmann;;;;\r\n"
                               "FN:Nordmann\r\n"
                               "END:VCARD\r\n";
    const Merging merging = mergeIntoAContactWrittenAs(written);
    ASSERT_NE(merging.editing, nullptr);
    ui::TextField* firstName = editorField(editorOf(merging.editing), "Fornavn");
    ASSERT_NE(firstName, nullptr);
    app.click(firstName);
    app.typeKeys(QStringLiteral("Åse"));

    screens.tapDone(merging.editing);

    EXPECT_TRUE(app.waitFor([&] { return app.front() != merging.save; }));
    QByteArray stored = storedVCards(store.databasePath()).first();
    EXPECT_TRUE(stored.contains("\r\nN;CHARSET=UTF-8:Nordmann;Åse;;;\r\n")) << stored.toStdString();
    for (const QByteArray& line : stored.replace("\r\n ", "").split('\n')) {
        const bool ascii = std::all_of(line.cbegin(), line.cend(),
                                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
        EXPECT_EQ(line.contains(";CHARSET=UTF-8"), !ascii) << line.toStdString();
    }
    EXPECT_EQ(QVAddressBookHelper().contacts().first().firstName(), "Åse");
}

} // namespace
