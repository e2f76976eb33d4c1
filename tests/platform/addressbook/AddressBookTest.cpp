/*
 * Tests the address book store. It covers persons written and read back through AddressBook
 * handles, damaged, forbidden and read-only states of the SQLite file behind it, and the access
 * prompt with its remembered answer. Each test creates a TemporaryStore and reaches the store's
 * file through its databasePath. A handle keeps its unsaved changes to itself until it saves; the
 * save then merges with what other handles saved, or fails with a conflict. The parameter tables
 * build the bad files. expectEveryUseRefused checks that opening, adding a source, reading the
 * status and asking for access all fail with one code and without a prompt. Files are compared
 * before and after by bytes, modes and digests.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "platform/addressbook/AccessPromptDialog.h"
#include "platform/addressbook/AddressBookAlert.h"
#include "platform/addressbook/AddressBook.h"
#include "platform/addressbook/AddressBookDatabase.h"
#include "platform/addressbook/AddressBookError.h"
#include "platform/addressbook/AddressBookStore.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/foundation/Log.h"
#include "platform/ui/DialogView.h"
#include "support/DescriptorLimit.h"
#include "support/EventLoop.h"
#include "support/HookScope.h"
#include "support/LogCapture.h"
#include "support/ReadOnlyMount.h"
#include "support/SqliteFiles.h"
#include "support/TestFiles.h"
#include "support/UnprivilegedUser.h"

using namespace addressbook;

namespace {

// Opens a handle and fails the current test with the error's description when none comes back; the
// caller still receives the null pointer.
std::shared_ptr<AddressBook> openBook() {
    foundation::Error error;
    std::shared_ptr<AddressBook> book = AddressBook::create(&error);
    EXPECT_TRUE(book) << error.localizedDescription().toStdString();
    return book;
}

// Adds a person with the name to the book, unsaved.
std::shared_ptr<Person> addPerson(AddressBook& book, const QString& firstName) {
    // addRecord returns an error only when it refuses, so an empty optional means the person was
    // taken in.
    std::shared_ptr<Person> person = Person::create();
    person->setText(Property::FirstName, firstName);
    EXPECT_FALSE(book.addRecord(person).has_value());
    return person;
}

// Saves through a handle of its own, which is dropped on return; callers use the returned person
// for the record id that the save assigned.
std::shared_ptr<Person> savedPerson(const QString& firstName) {
    const std::shared_ptr<AddressBook> book = openBook();
    std::shared_ptr<Person> person = addPerson(*book, firstName);
    EXPECT_FALSE(book->save().has_value());
    return person;
}

// The first names in the order that people() gives them.
QStringList firstNames(const AddressBook& book) {
    QStringList names;
    for (const std::shared_ptr<Person>& person : book.people())
        names.append(person->text(Property::FirstName));
    return names;
}

// Answers the access prompt with yes and saves one person.
void grantAccessAndSaveAPerson() {
    // The hook answers yes at once, so access is granted before the save that follows.
    const HookScope<&AddressBookStore::setAccessPrompt> prompt(
        [](const AddressBookStore::AccessAnswer& answer) { answer(true); });
    AddressBookStore::requestAccess([](bool, const std::optional<foundation::Error>&) {});
    savedPerson(QStringLiteral("Ola"));
}

} // namespace

TEST(AddressBookTest, SavedPersonReadsBackFieldForFieldAfterReopening) {
    TemporaryStore store;
    // The explicit size keeps every byte, including those after the embedded zero, so binary image
    // data is stored as it is.
    QByteArray image("\x89PNG\r\n\x1a\n\x00\x01\xff", 11);
    qint64 recordId = kInvalidRecordId;
    PersonData written;
    {
        const std::shared_ptr<AddressBook> book = openBook();
        const std::shared_ptr<Person> person = addPerson(*book, QStringLiteral("Kari"));
        person->setText(Property::LastName, QStringLiteral("Nordmann"));
        person->setText(Property::Organization, QStringLiteral("Firma AS"));
        person->setText(Property::Note, QStringLiteral("Notat"));
        // Two phones share a label and are read back by index 2, so both the order and the
        // repeated labels must survive.
        person->setMultiValue(Property::Phone, {{kMobileLabel, QStringLiteral("+47 912 34 567")},
                                                {kWorkLabel, QStringLiteral("22 33 44 55")},
                                                {kMobileLabel, QStringLiteral("98765432")}});
        person->setMultiValue(Property::Email, {{kWorkLabel, QStringLiteral("kari@firma.no")}});
        person->setMultiValue(Property::Url, {{kHomePageLabel, QStringLiteral("https://firma.no")}});
        person->setMultiValue(Property::Address,
                              {{kHomeLabel, QVariantMap{{kAddressStreetKey, QStringLiteral("Storgata 1 B")},
                                                        {kAddressZipKey, QStringLiteral("0150")},
                                                        {kAddressCityKey, QStringLiteral("Oslo")}}}});
        person->setMultiValue(
            Property::InstantMessage,
            {{kOtherLabel, QVariantMap{{kInstantMessageServiceKey, kInstantMessageServiceFacebook},
                                       {kInstantMessageUsernameKey, QStringLiteral("kari")}}}});
        person->setImageData(image);
        // The handle is released at the end of this block, so the handle opened below has to read
        // everything from the file.
        ASSERT_FALSE(book->save().has_value());
        recordId = person->recordId();
        written = person->data();
    }
    EXPECT_NE(recordId, kInvalidRecordId);
    const std::shared_ptr<AddressBook> reopened = openBook();
    const std::shared_ptr<Person> read = reopened->personWithId(recordId);
    ASSERT_TRUE(read);
    // The whole data written before closing must compare equal, not only the fields checked one by
    // one below.
    EXPECT_TRUE(read->data() == written);
    EXPECT_EQ(read->imageData(), image);
    EXPECT_EQ(read->multiValue(Property::Phone)->at(2).label, kMobileLabel);
    EXPECT_EQ(read->compositeName(), QStringLiteral("Kari Nordmann"));
    // A freshly opened handle starts with nothing unsaved.
    EXPECT_FALSE(reopened->hasUnsavedChanges());
}

TEST(AddressBookTest, AwkwardLargeTextsSurviveTheStore) {
    TemporaryStore store;
    // Ten UTF-16 units, since the emoji takes two, repeated 104857 times, which gives 1048570
    // units of separators, quotes, backslashes and line breaks.
    const QString awkward = QStringLiteral("Ø;,\\\n\r\"😀 ").repeated(1024 * 1024 / 10);
    // A label travels as a parameter value, which has no code for a carriage return: it comes back a
    // line feed.
    const QString awkwardLabel = QStringLiteral("Ø;,\\\n\n\"😀 ").repeated(1024 * 1024 / 10);
    qint64 recordId = kInvalidRecordId;
    {
        const std::shared_ptr<AddressBook> book = openBook();
        const std::shared_ptr<Person> person = addPerson(*book, awkward);
        // The same text serves as both the label and the value of one email, so only the label
        // comes back with its carriage returns turned into line feeds.
        person->setMultiValue(Property::Email, {{awkward, awkward}});
        ASSERT_FALSE(book->save().has_value());
        recordId = person->recordId();
    }
    const std::shared_ptr<Person> read = openBook()->personWithId(recordId);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text(Property::FirstName), awkward);
    EXPECT_EQ(read->multiValue(Property::Email), MultiValue({{awkwardLabel, awkward}}));
}

struct DamagedContact {
    const char* name;
    // Damages one contact of the store, which holds 40.
    std::function<void(const QString& path)> damage;
};

class DamagedContactTest : public testing::TestWithParam<DamagedContact> {};

// The contact is kept in the store as it is, the damage is reported once in the run, and the rest of
// the address book goes on being read and saved.
TEST_P(DamagedContactTest, IsLeftOutReportedOnceAndNeverWritten) {
    TemporaryStore store;
    {
        const std::shared_ptr<AddressBook> book = openBook();
        // Forty persons, each with one phone, so one damaged contact leaves 39 readable.
        for (int i = 0; i < 40; ++i) {
            addPerson(*book, QStringLiteral("Person %1").arg(i))
                ->setMultiValue(Property::Phone, {{kHomeLabel, QStringLiteral("2222%1").arg(i)}});
        }
        ASSERT_FALSE(book->save().has_value());
    }
    // The damage is applied after the writing handle is gone. The snapshot taken next holds each
    // contact's stored vCard by id, damaged one included.
    GetParam().damage(store.databasePath());
    const QMap<qint64, QByteArray> before = storedVCards(store.databasePath());

    std::shared_ptr<AddressBook> first;
    std::shared_ptr<AddressBook> second;
    QStringList log;
    {
        // Both handles open under one capture, so the log shows whether the second opening reports
        // the damage again.
        const LogCapture capture;
        first = openBook();
        second = openBook();
        log = capture.lines();
    }

    // Exactly one contact is left out of the handle.
    ASSERT_EQ(first->people().size(), before.size() - 1);
    qint64 unreadable = kInvalidRecordId;
    // The id that the handle cannot find is the damaged one, and the error's description must name
    // it in parentheses.
    for (const qint64 id : before.keys()) {
        if (!first->personWithId(id))
            unreadable = id;
    }
    ASSERT_TRUE(first->damage().has_value());
    EXPECT_EQ(first->damage()->code(), qint64(AddressBookErrorCode::UnreadableContacts));
    EXPECT_TRUE(first->damage()->localizedDescription().contains(QStringLiteral("(%1)").arg(unreadable)));
    // Within the run, only the first handle opened carries the damage.
    EXPECT_FALSE(second->damage().has_value());
    EXPECT_EQ(log.filter(QStringLiteral("damaged")).size(), 1) << log.join(QLatin1Char('\n')).toStdString();

    // Both handles then save changes of their own. The check below shows that the damaged
    // contact's stored bytes stay as they were, with one new row added.
    addPerson(*first, QStringLiteral("Kari"));
    first->people().first()->setText(Property::Note, QStringLiteral("changed"));
    ASSERT_FALSE(first->save().has_value());
    second->people().last()->setText(Property::Note, QStringLiteral("changed too"));
    ASSERT_FALSE(second->save().has_value());

    const QMap<qint64, QByteArray> after = storedVCards(store.databasePath());
    EXPECT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.value(unreadable), before.value(unreadable));
    // A fresh handle still sees the first handle's note after the second handle saved over another
    // person.
    EXPECT_EQ(openBook()->people().first()->text(Property::Note), QStringLiteral("changed"));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedContactTest,
    testing::Values(DamagedContact{"NotAVCard",
                                   [](const QString& path) {
                                       // The text is a quoted string value of the UPDATE, so it
                                       // lands in the vcard column of contact 7 as plain content.
                                       runSql(path, "UPDATE contacts SET vcard = 'no vCard; DROP TABLE "
                                                    "contacts' WHERE id = 7");
                                   }},
                    // SQLite reads the missing byte as a zero, the last of a contact's text, and its
                    // quick check finds nothing wrong.
                    DamagedContact{"FileCutByOneByte",
                                   [](const QString& path) {
                                       // The checkpoint moves every page from the write-ahead log
                                       // into the file and empties the log, so cutting the file's
                                       // last byte reaches stored contact data.
                                       runSql(path, "PRAGMA wal_checkpoint(TRUNCATE)");
                                       QFile file(path);
                                       ASSERT_TRUE(file.resize(file.size() - 1));
                                   }}),
    [](const testing::TestParamInfo<DamagedContact>& info) { return std::string(info.param.name); });

// Two handles on a store that holds one saved person, "Ola".
class TwoHandlesTest : public testing::Test {
protected:
    // Members are initialized in declaration order: the store, then the saved person, then both
    // handles, so both handles open on a store that holds the person.
    TemporaryStore store;
    const qint64 id = savedPerson(QStringLiteral("Ola"))->recordId();
    const std::shared_ptr<AddressBook> first = openBook();
    const std::shared_ptr<AddressBook> second = openBook();
};

TEST_F(TwoHandlesTest, HandlesSeeOnlyTheirOwnUnsavedChangesAndOthersSavesAfterReopening) {
    addPerson(*first, QStringLiteral("Kari"));
    second->personWithId(id)->setText(Property::FirstName, QStringLiteral("Per"));

    // Before saving, each handle shows only its own change: an added person in one, a rename in
    // the other.
    EXPECT_EQ(firstNames(*first), QStringList({QStringLiteral("Ola"), QStringLiteral("Kari")}));
    EXPECT_EQ(firstNames(*second), QStringList({QStringLiteral("Per")}));

    ASSERT_FALSE(first->save().has_value());
    ASSERT_FALSE(second->save().has_value());
    // After both saves, the first handle still shows its own view; only a freshly opened handle
    // sees the rename together with the added person.
    EXPECT_EQ(firstNames(*first), QStringList({QStringLiteral("Ola"), QStringLiteral("Kari")}));
    EXPECT_EQ(firstNames(*openBook()), QStringList({QStringLiteral("Per"), QStringLiteral("Kari")}));
}

TEST_F(TwoHandlesTest, ChangesToDifferentFieldsOfOnePersonAreAllKept) {
    first->personWithId(id)->setText(Property::Note, QStringLiteral("note"));
    // The two handles change different fields of the same person, so both saves must succeed and
    // merge.
    second->personWithId(id)->setMultiValue(Property::Phone, {{kMobileLabel, QStringLiteral("12345678")}});

    ASSERT_FALSE(first->save().has_value());
    ASSERT_FALSE(second->save().has_value());

    const std::shared_ptr<Person> stored = openBook()->personWithId(id);
    EXPECT_EQ(stored->text(Property::FirstName), QStringLiteral("Ola"));
    EXPECT_EQ(stored->text(Property::Note), QStringLiteral("note"));
    EXPECT_EQ(stored->multiValue(Property::Phone), MultiValue({{kMobileLabel, QStringLiteral("12345678")}}));
    // After its save the second handle holds the merged person, equal to what the file now holds,
    // and nothing stays unsaved.
    EXPECT_TRUE(second->personWithId(id)->data() == stored->data());
    EXPECT_FALSE(second->hasUnsavedChanges());
}

TEST_F(TwoHandlesTest, ASaveOverAnotherHandlesChangeOfTheSameFieldFailsWithAConflict) {
    first->personWithId(id)->setText(Property::Note, QStringLiteral("first"));
    second->personWithId(id)->setText(Property::Note, QStringLiteral("second"));
    second->personWithId(id)->setText(Property::Organization, QStringLiteral("Firma AS"));
    addPerson(*second, QStringLiteral("Kari"));
    // The first handle saves its note first, so the note of the second handle collides with it.
    ASSERT_FALSE(first->save().has_value());

    // The whole save fails: the second handle's organization and its added person are not written
    // either, and they stay unsaved.
    const std::optional<foundation::Error> error = second->save();

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code(), qint64(AddressBookErrorCode::Conflict));
    EXPECT_TRUE(second->hasUnsavedChanges());
    const std::shared_ptr<AddressBook> reopened = openBook();
    EXPECT_EQ(firstNames(*reopened), QStringList({QStringLiteral("Ola")}));
    EXPECT_EQ(reopened->personWithId(id)->text(Property::Note), QStringLiteral("first"));
    EXPECT_TRUE(reopened->personWithId(id)->text(Property::Organization).isNull());
}

TEST(AddressBookTest, RevertRestoresChangedPeopleExactlyAndDropsAddedOnes) {
    TemporaryStore store;
    const std::shared_ptr<Person> saved = savedPerson(QStringLiteral("Ola"));
    const std::shared_ptr<AddressBook> book = openBook();
    const std::shared_ptr<Person> person = book->personWithId(saved->recordId());
    const PersonData before = person->data();
    // A null first name, a new phone list and image data change the saved person, and the revert
    // must undo each of these.
    person->setText(Property::FirstName, QString());
    person->setMultiValue(Property::Phone, {{kMobileLabel, QStringLiteral("1")}});
    person->setImageData("png");
    const std::shared_ptr<Person> added = addPerson(*book, QStringLiteral("Kari"));
    ASSERT_TRUE(book->hasUnsavedChanges());

    book->revert();

    EXPECT_FALSE(book->hasUnsavedChanges());
    EXPECT_TRUE(person->data() == before);
    EXPECT_EQ(firstNames(*book), QStringList({QStringLiteral("Ola")}));
    // The revert takes the added person out of the book and clears its record id, so it can be
    // added again.
    EXPECT_EQ(added->recordId(), kInvalidRecordId);
    EXPECT_FALSE(book->addRecord(added).has_value()); // free to be added again
}

TEST(AddressBookTest, ThreadsSavingThroughTheirOwnHandlesLoseNothing) {
    TemporaryStore store;
    const std::shared_ptr<Person> shared = savedPerson(QStringLiteral("Shared"));
    // One field per thread, so the four threads write different fields of the shared person and
    // never change the same one.
    static constexpr Property kThreadFields[] = {Property::Note, Property::Organization, Property::LastName,
                                                 Property::FirstName};
    constexpr int kThreads = std::size(kThreadFields);
    constexpr int kSavesPerThread = 10;
    QList<QThread*> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread opens a fresh handle for each of its ten saves. It adds a person named after
        // the thread and the save, and sets its own field to the save number.
        threads.append(QThread::create([t, id = shared->recordId()] {
            for (int i = 0; i < kSavesPerThread; ++i) {
                const std::shared_ptr<AddressBook> book = AddressBook::create();
                // An ASSERT here returns only from the thread's body; the main thread still waits
                // for every thread.
                ASSERT_TRUE(book);
                addPerson(*book, QStringLiteral("%1-%2").arg(t).arg(i));
                book->personWithId(id)->setText(kThreadFields[t], QString::number(i));
                EXPECT_FALSE(book->save().has_value());
            }
        }));
        threads.last()->start();
    }
    for (QThread* thread : threads) {
        thread->wait();
        delete thread;
    }
    const std::shared_ptr<AddressBook> book = openBook();
    const QStringList names = firstNames(*book);
    // 1 + 4 × 10 = 41 names: the shared person and every person added.
    EXPECT_EQ(names.size(), 1 + kThreads * kSavesPerThread);
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kSavesPerThread; ++i)
            EXPECT_TRUE(names.contains(QStringLiteral("%1-%2").arg(t).arg(i)));
    }
    for (Property field : kThreadFields) {
        // Each field ends at its thread's last save number, 9, so no save undid another thread's
        // field.
        EXPECT_EQ(book->personWithId(shared->recordId())->text(field), QString::number(kSavesPerThread - 1));
    }
}

TEST(AddressBookTest, FailedSaveWritesNothingAndKeepsTheChanges) {
    TemporaryStore store;
    const std::optional<qint64> exchange =
        AddressBookStore::addSource(QStringLiteral("Jobb"), kSourceTypeExchange);
    ASSERT_TRUE(exchange.has_value());
    const std::shared_ptr<AddressBook> book = openBook();
    addPerson(*book, QStringLiteral("Local"));
    const std::shared_ptr<Person> inExchange = Person::create(*exchange);
    ASSERT_FALSE(book->addRecord(inExchange).has_value());
    // Once the source is removed, the book holds one person that cannot be stored, which must make
    // the save as a whole fail.
    ASSERT_TRUE(AddressBookStore::removeSource(*exchange));

    EXPECT_TRUE(book->save().has_value());

    EXPECT_TRUE(book->hasUnsavedChanges());
    EXPECT_EQ(inExchange->recordId(), kInvalidRecordId);
    // The local person, which could be stored on its own, is not written either.
    EXPECT_TRUE(openBook()->people().isEmpty());
}

TEST(AddressBookTest, SourcesStartWithTheLocalDefaultAndNewPeopleJoinTheirSource) {
    TemporaryStore store;
    const std::optional<qint64> exchange =
        AddressBookStore::addSource(QStringLiteral("Jobb"), kSourceTypeExchange);
    const std::shared_ptr<AddressBook> book = openBook();
    // The local source comes first and has no name, and it is the default; the added source comes
    // last.
    ASSERT_EQ(book->sources().size(), 2);
    EXPECT_EQ(book->sources().first().type(), kSourceTypeLocal);
    EXPECT_TRUE(book->sources().first().name().isEmpty());
    EXPECT_EQ(book->defaultSource()->recordId(), book->sources().first().recordId());
    EXPECT_EQ(book->sources().last().name(), QStringLiteral("Jobb"));

    const std::shared_ptr<Person> local = addPerson(*book, QStringLiteral("Local"));
    const std::shared_ptr<Person> work = book->sources().last().createPerson();
    ASSERT_FALSE(book->addRecord(work).has_value());
    EXPECT_EQ(local->sourceId(), book->defaultSource()->recordId());
    EXPECT_EQ(book->peopleInSource(book->sources().last()), QList<std::shared_ptr<Person>>({work}));

    // Adding a person who is already in the book fails, and so does adding one whose source id
    // lies 100 past the added source.
    EXPECT_TRUE(book->addRecord(work).has_value());
    EXPECT_TRUE(book->addRecord(Person::create(*exchange + 100)).has_value());

    // Once the local default source is removed, a new handle takes the remaining source as its
    // default.
    ASSERT_TRUE(AddressBookStore::removeSource(book->defaultSource()->recordId()));
    EXPECT_EQ(openBook()->defaultSource()->recordId(), *exchange);
}

TEST(AddressBookTest, SettersRefuseValuesOfTheWrongKind) {
    const std::shared_ptr<Person> person = Person::create();
    person->setMultiValue(Property::Phone, {{kHomeLabel, QStringLiteral("1")}});
    const PersonData before = person->data();
    // Each setter returns an error for a value of the wrong kind: text on a multi-value property,
    // a multi-value on a text property, a phone list with a number among its values, and an
    // address given as text.
    EXPECT_TRUE(person->setText(Property::Phone, QStringLiteral("1")).has_value());
    EXPECT_TRUE(person->setMultiValue(Property::FirstName, {}).has_value());
    EXPECT_TRUE(person->setMultiValue(Property::Phone, {{kHomeLabel, QStringLiteral("2")}, {kHomeLabel, 3}})
                    .has_value());
    EXPECT_TRUE(
        person->setMultiValue(Property::Address, {{kHomeLabel, QStringLiteral("Storgata")}}).has_value());
    // None of the refused setters changes the data, not even the valid first entry of the mixed
    // phone list.
    EXPECT_TRUE(person->data() == before);
}

// The permission bits (mode & 07777) of the path, following links as stat does; 0 when stat fails.
mode_t modeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

struct DamagedFile {
    const char* name;
    std::function<void(const QString& path)> make;
    AddressBookErrorCode code;
};

// Every use of the store fails with an error of the code, none asks the person, and none writes the
// file; the error of opening a handle.
foundation::Error expectEveryUseRefused(AddressBookErrorCode code) {
    foundation::Error error;
    EXPECT_FALSE(AddressBook::create(&error));
    EXPECT_EQ(error.domain(), kAddressBookErrorDomain);
    EXPECT_EQ(error.code(), qint64(code)) << error.localizedDescription().toStdString();
    EXPECT_FALSE(error.localizedDescription().isEmpty());
    // Adding a source needs the store too, and must be refused with no source created.
    EXPECT_FALSE(AddressBookStore::addSource(QStringLiteral("x"), 0).has_value());
    foundation::Error readError;
    EXPECT_EQ(AddressBookStore::authorizationStatus(&readError), std::nullopt);
    EXPECT_EQ(readError.code(), qint64(code));

    // The hook only records that it was called; a refused store has to reply without reaching it.
    bool prompted = false;
    const HookScope<&AddressBookStore::setAccessPrompt> prompt(
        [&prompted](const AddressBookStore::AccessAnswer& answer) {
            prompted = true;
            answer(true);
        });
    std::optional<std::pair<bool, std::optional<foundation::Error>>> reply;
    AddressBookStore::requestAccess([&reply](bool granted, const std::optional<foundation::Error>& error) {
        reply = {granted, error};
    });
    EXPECT_FALSE(prompted);
    EXPECT_TRUE(reply.has_value());
    // value_or supplies a granted default, so a missing reply makes the check fail instead of
    // crashing.
    EXPECT_FALSE(reply.value_or(std::pair(true, std::nullopt)).first);
    EXPECT_EQ(reply.value_or(std::pair(true, std::nullopt)).second.value_or(foundation::Error()).code(),
              qint64(code));
    EXPECT_FALSE(AddressBookStore::setAuthorizationStatus(AuthorizationStatus::Authorized));
    // Configuring from arguments, reset switch included, must also run on a store that cannot be
    // used.
    AddressBookStore::configureFromArguments(
        {QStringLiteral("5775"), AddressBookStore::kResetAccessArgument});
    return error;
}

// Each file of the folder by name, with its permissions and a digest of its bytes.
QStringList filesIn(const QString& folder) {
    QStringList files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        files.append(
            QStringLiteral("%1 %2 %3")
                .arg(file.fileName())
                .arg(modeOf(file.filePath()), 0, 8)
                .arg(QString::fromLatin1(
                    QCryptographicHash::hash(fileBytes(file.filePath()), QCryptographicHash::Sha1).toHex())));
    }
    return files;
}

class DamagedStoreTest : public testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedStoreTest, GivesAClearErrorAndLeavesTheFileAlone) {
    // Access not yet determined, so a prompt would be possible if the store got far enough to ask.
    TemporaryStore store(TemporaryStore::Access::NotDetermined);
    GetParam().make(store.databasePath());
    const QByteArray before = regularFileBytes(store.databasePath());

    expectEveryUseRefused(GetParam().code);

    // The bytes of the path are read before and after every use and must be equal.
    EXPECT_EQ(regularFileBytes(store.databasePath()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    testing::Values(
        DamagedFile{"ALinkToADeviceWithoutEnd",
                    [](const QString& path) { QFile::link(QStringLiteral("/dev/zero"), path); },
                    AddressBookErrorCode::NotADatabase},
        DamagedFile{"APipe", [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
                    AddressBookErrorCode::NotADatabase},
        DamagedFile{"Text", [](const QString& path) { writeFileBytes(path, "BEGIN:VCARD\r\nEND:VCARD\r\n"); },
                    AddressBookErrorCode::NotADatabase},
        DamagedFile{"TruncatedHeader",
                    [](const QString& path) { writeFileBytes(path, QByteArray("SQLite format", 13)); },
                    AddressBookErrorCode::NotADatabase},
        DamagedFile{"GarbageAfterHeader",
                    [](const QString& path) {
                        // A complete 16-byte SQLite header string followed by a page of filler
                        // bytes.
                        writeFileBytes(path, QByteArray("SQLite format 3\0", 16) + QByteArray(4096, '\x5a'));
                    },
                    AddressBookErrorCode::NotADatabase},
        DamagedFile{"DamagedBeyondTheFirstPage",
                    [](const QString& path) {
                        // A real store holding one person is written. Everything after its first
                        // 4096 bytes is then overwritten, so the first page still reads as before.
                        grantAccessAndSaveAPerson();
                        QFile file(path);
                        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                        ASSERT_GT(file.size(), 4096);
                        file.seek(4096);
                        file.write(QByteArray(file.size() - 4096, '\x5a'));
                    },
                    AddressBookErrorCode::NotADatabase},
        DamagedFile{"ForeignDatabase",
                    [](const QString& path) { runSql(path, "CREATE TABLE contacts(id INTEGER, name TEXT)"); },
                    AddressBookErrorCode::ForeignDatabase},
        DamagedFile{
            "NewerVersion",
            [](const QString& path) {
                // addSource makes the store write its own schema. user_version 2 then marks a
                // newer version, and journal mode DELETE leaves no write-ahead log behind.
                ASSERT_TRUE(AddressBookStore::addSource(QStringLiteral("x"), 0).has_value());
                runSql(path,
                       "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA user_version=2; PRAGMA journal_mode=DELETE");
            },
            AddressBookErrorCode::ForeignDatabase}),
    [](const testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

struct ForbiddenFile {
    const char* name;
    // Takes the app's permission to open the file, or one SQLite makes beside it, away.
    void (*forbid)(const QString& path);
    bool folderHandedOver; // else the folder is root's, and anyone may write in it
};

// Fails the current test when chmod fails; the ASSERT returns only from this helper.
void chmodOrFail(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

class ForbiddenFileTest : public testing::TestWithParam<ForbiddenFile> {};

// A file the app may not open is no damage: every use, and a save through a handle made before, says
// that the app may not read it, the log tells once what the person can do, and the files stay as
// they are.
TEST_P(ForbiddenFileTest, IsToldAsSuchOnceAndLeftAsItIs) {
    TemporaryStore store;
    const QString path = store.databasePath();
    const QString folder = QFileInfo(path).absolutePath();
    savedPerson(QStringLiteral("Ola"));
    // A handle opened while the file is still allowed, whose save is checked after the permission
    // is taken away.
    const std::shared_ptr<AddressBook> handle = openBook();
    GetParam().forbid(path);
    const QTemporaryDir elsewhere;
    // When the folder is not handed over, it is opened to everyone so that the user can still
    // create files in it.
    if (!GetParam().folderHandedOver) {
        chmodOrFail(folder, 0777);
    }
    const QStringList before = filesIn(folder);
    {
        // The user is given the store's folder only when folderHandedOver is set, and an empty
        // folder elsewhere otherwise.
        const UnprivilegedUser user(GetParam().folderHandedOver ? folder : elsewhere.path());
        if (!user.inForce())
            GTEST_SKIP() << "needs a user whom file permissions bind";
        const LogCapture log;

        const foundation::Error error = expectEveryUseRefused(AddressBookErrorCode::NoPermission);
        addPerson(*handle, QStringLiteral("Kari"));
        // value_or gives an error with the default code when the save unexpectedly succeeds, so
        // the code check below fails.
        const foundation::Error notSaved = handle->save().value_or(foundation::Error());

        EXPECT_EQ(AddressBookAlert::message(AddressBookAlert::Failure::Opening, error),
                  "Appen har ikke lov til å lese filen med adresseboken, så den kan ikke åpnes.");
        EXPECT_EQ(notSaved.code(), qint64(AddressBookErrorCode::NoPermission));
        EXPECT_EQ(
            AddressBookAlert::message(AddressBookAlert::Failure::Saving, notSaved),
            "Appen har ikke lov til å lese filen med adresseboken, så endringer kan ikke lagres i den.");
        // Once in total, across every refused use and the failed save together.
        EXPECT_EQ(log.lines().filter(QStringLiteral("Give the user the app runs as permission")).size(), 1)
            << log.text().toStdString();
    }
    // SQLite may leave an empty write-ahead log beside the file.
    const QStringList after = filesIn(folder);
    // Every file listed before must still be there with the same mode and bytes; files that
    // appeared meanwhile are allowed.
    for (const QString& file : before)
        EXPECT_TRUE(after.contains(file)) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForbiddenFileTest,
    testing::Values(ForbiddenFile{"NoPermissionForAnyone",
                                  [](const QString& path) { chmodOrFail(path, 0000); }, true},
                    ForbiddenFile{"OwnedByRoot", [](const QString& path) { chmodOrFail(path, 0600); }, false},
                    // SQLite's index of its write-ahead log, left by a program run as root.
                    ForbiddenFile{"IndexOwnedByRoot",
                                  [](const QString& path) {
                                      // The database file is open to all, while its -shm index of
                                      // 32768 zero bytes is for its owner only, so only the index
                                      // stops the user.
                                      chmodOrFail(path, 0666);
                                      writeFileBytes(path + QStringLiteral("-shm"), QByteArray(32768, '\0'));
                                      chmodOrFail(path + QStringLiteral("-shm"), 0600);
                                  },
                                  false}),
    [](const testing::TestParamInfo<ForbiddenFile>& info) { return std::string(info.param.name); });

// No descriptor left to open the file: every use says so, not that the file is damaged; the log tells
// once what the person can do, and once descriptors are free again the address book opens as it was.
TEST(AddressBookStoreTest, WithNoDescriptorLeftTheFileIsToldAsNotOpenedNowAndLeftAsItIs) {
    // Runs in a process of its own, so the exhausted descriptors cannot reach other tests.
    DescriptorLimit::expectInAProcessOfItsOwn([] {
        TemporaryStore store;
        const QString folder = QFileInfo(store.databasePath()).absolutePath();
        savedPerson(QStringLiteral("Ola"));
        const QStringList before = filesIn(folder);
        const LogCapture log;
        foundation::Error error;
        {
            // Descriptors are unavailable only inside this block; the checks after it run with
            // descriptors free again.
            const DescriptorLimit noDescriptors;
            error = expectEveryUseRefused(AddressBookErrorCode::TooManyOpenFiles);
        }

        EXPECT_EQ(
            AddressBookAlert::message(AddressBookAlert::Failure::Opening, error),
            "For mange filer er åpne til at adresseboken kan åpnes nå. Lukk andre apper og prøv igjen.");
        EXPECT_EQ(log.lines().filter(QStringLiteral("Close other programs")).size(), 1)
            << log.text().toStdString();
        EXPECT_EQ(filesIn(folder), before);
        // Once the limit is lifted, the same contacts open again.
        EXPECT_EQ(firstNames(*openBook()), QStringList{"Ola"});
    });
}

struct ReadOnlySpell {
    const char* name;
    bool folderToo;         // the address book's folder may not be written either
    bool readableMeanwhile; // whether the contacts can be read while the spell lasts
};

class ReadOnlySpellTest : public testing::TestWithParam<ReadOnlySpell> {};

// A person makes the address book read-only for a while and then writable again: no file that
// SQLite made meanwhile keeps it from being written afterwards.
TEST_P(ReadOnlySpellTest, OnceWritableAgainTheContactsShowAndASaveWorks) {
    const ReadOnlySpell& spell = GetParam();
    TemporaryStore store;
    const QString path = store.databasePath();
    const QString folder = QFileInfo(path).absolutePath();
    // The user is bound to the folder before the person is saved.
    const UnprivilegedUser user(folder);
    if (!user.inForce())
        GTEST_SKIP() << "needs a user whom file permissions bind";
    savedPerson(QStringLiteral("Ola"));
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions writableFile = QFile::permissions(path);
    const QFile::Permissions writableFolder = QFile::permissions(folder);
    // The file becomes read-only for all. With folderToo the folder does as well, but keeps its
    // search permission so the file can still be reached.
    ASSERT_TRUE(QFile::setPermissions(path, readOnly));
    if (spell.folderToo) {
        ASSERT_TRUE(
            QFile::setPermissions(folder, readOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    }

    {
        foundation::Error error;
        const std::shared_ptr<AddressBook> meanwhile = AddressBook::create(&error);
        // With only the file read-only, the handle opens and reads, and its save then fails as
        // read-only. With the folder too, opening itself fails with that code.
        EXPECT_EQ(meanwhile != nullptr, spell.readableMeanwhile);
        if (meanwhile) {
            EXPECT_EQ(firstNames(*meanwhile), QStringList{"Ola"});
            addPerson(*meanwhile, QStringLiteral("Kari"));
            error = meanwhile->save().value_or(foundation::Error());
        }
        EXPECT_EQ(error.code(), qint64(AddressBookErrorCode::ReadOnly))
            << error.localizedDescription().toStdString();
    }
    // The permissions noted before the spell are put back on both the folder and the file.
    ASSERT_TRUE(QFile::setPermissions(folder, writableFolder));
    ASSERT_TRUE(QFile::setPermissions(path, writableFile));

    const std::shared_ptr<AddressBook> book = openBook();
    ASSERT_TRUE(book);
    EXPECT_EQ(firstNames(*book), QStringList{"Ola"});
    addPerson(*book, QStringLiteral("Kari"));
    // No file that SQLite left during the spell may stop this save, and a fresh handle then sees
    // both persons.
    EXPECT_FALSE(book->save().has_value());
    EXPECT_EQ(firstNames(*openBook()), QStringList({"Ola", "Kari"}));
}

INSTANTIATE_TEST_SUITE_P(Spells, ReadOnlySpellTest,
                         testing::Values(ReadOnlySpell{"File", false, true},
                                         ReadOnlySpell{"FileAndFolder", true, false}),
                         [](const testing::TestParamInfo<ReadOnlySpell>& info) {
                             return std::string(info.param.name);
                         });

// What the write-ahead log's name is.
enum class WalName {
    OwnFile,
    SymbolicLink, // a link to a file of the person's outside the profile
    HardLink,     // a second name of a file of the person's outside the profile
};

struct WalFileCase {
    const char* name;
    WalName walName;
    mode_t before;
    mode_t after;
};

class WalFileRepairTest : public testing::TestWithParam<WalFileCase> {};

// Opening gives a read-only write-ahead log its owner's write permission back, and nothing more; a
// link in its place, or a file with another name elsewhere, is left as it is.
TEST_P(WalFileRepairTest, AddsOnlyTheOwnersWritePermissionAndOnlyToAFileOfItsOwn) {
    const WalFileCase& c = GetParam();
    TemporaryStore store;
    const QString path = store.databasePath();
    savedPerson(QStringLiteral("Ola"));
    const QTemporaryDir outside;
    // 0755 lets the user reach the file in the outside folder.
    ASSERT_EQ(::chmod(QFile::encodeName(outside.path()).constData(), 0755), 0);
    const QString walFile = path + QStringLiteral("-wal");
    // In the own-file case the target is the log itself; in the link cases it is a file in the
    // outside folder.
    const QString target = c.walName == WalName::OwnFile ? walFile : outside.filePath(QStringLiteral("key"));
    // Removes any log left by the save, so the log written next is the test's own.
    QFile::remove(walFile);
    // Not empty: SQLite itself gives an empty log the database file's permissions.
    writeFileBytes(target, "not a log");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), c.before), 0);
    if (c.walName == WalName::SymbolicLink) {
        ASSERT_TRUE(QFile::link(target, walFile));
    }
    if (c.walName == WalName::HardLink) {
        ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(walFile).constData()), 0);
    }
    // Hands the log, or the file it links to, to the user too.
    const UnprivilegedUser user(QFileInfo(path).absolutePath());
    if (!user.inForce())
        GTEST_SKIP() << "needs a user whom file permissions bind";

    // Held open: the last connection to close removes the log.
    const std::unique_ptr<AddressBookDatabase> open = AddressBookDatabase::open(path, nullptr);

    // Only the owner's write bit is added (0444 becomes 0644, 0440 becomes 0640). A file outside,
    // reached through either kind of link, keeps 0400.
    EXPECT_EQ(modeOf(target), c.after);
    // A symbolic link stays a link and is not replaced by a file.
    EXPECT_EQ(QFileInfo(walFile).isSymLink(), c.walName == WalName::SymbolicLink);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WalFileRepairTest,
    testing::Values(WalFileCase{"ReadOnlyForAll", WalName::OwnFile, 0444, 0644},
                    WalFileCase{"ReadOnlyForTheOwnerAndTheGroup", WalName::OwnFile, 0440, 0640},
                    WalFileCase{"ALinkToAReadOnlyFileOutside", WalName::SymbolicLink, 0400, 0400},
                    WalFileCase{"ASecondNameOfAReadOnlyFileOutside", WalName::HardLink, 0400, 0400}),
    [](const testing::TestParamInfo<WalFileCase>& info) { return std::string(info.param.name); });

// On a read-only file system SQLite cannot make the index of its write-ahead log beside the address
// book and tells only that it cannot open the file: the store says that the address book is
// read-only.
TEST(AddressBookStoreTest, OnAReadOnlyFileSystemTheAddressBookIsReadOnlyUntilWritableAgain) {
    TemporaryStore store;
    savedPerson(QStringLiteral("Ola"));
    {
        // Remounts the folder read-only for this block; the test is skipped without the right to
        // mount.
        const ReadOnlyMount readOnly(QFileInfo(store.databasePath()).absolutePath());
        if (!readOnly.inForce())
            GTEST_SKIP() << "needs the right to mount";
        foundation::Error error;
        EXPECT_FALSE(AddressBook::create(&error));
        EXPECT_EQ(error.code(), qint64(AddressBookErrorCode::ReadOnly))
            << error.localizedDescription().toStdString();
    }
    // Once the mount is undone, the contacts read as before.
    EXPECT_EQ(firstNames(*openBook()), QStringList{"Ola"});
}

TEST(AddressBookStoreTest, AccessIsAskedOnceAndTheAnswerRemembered) {
    // Each answer runs against a fresh store of its own.
    for (const bool answer : {true, false}) {
        TemporaryStore store(TemporaryStore::Access::NotDetermined);
        int prompts = 0;
        const HookScope<&AddressBookStore::setAccessPrompt> prompt(
            [&prompts, answer](const AddressBookStore::AccessAnswer& reply) {
                ++prompts;
                reply(answer);
            });
        foundation::Error error;
        // Before any answer, creating a handle fails as access denied and leaves the status
        // undetermined.
        EXPECT_FALSE(AddressBook::create(&error));
        EXPECT_EQ(error.code(), qint64(AddressBookErrorCode::AccessDenied));
        EXPECT_EQ(AddressBookStore::authorizationStatus(), AuthorizationStatus::NotDetermined);

        QList<bool> replies;
        const auto reply = [&replies](bool granted, const std::optional<foundation::Error>& error) {
            EXPECT_FALSE(error.has_value());
            replies.append(granted);
        };
        AddressBookStore::requestAccess(reply);
        // The second request must be answered from the remembered answer, without a second prompt.
        AddressBookStore::requestAccess(reply);

        EXPECT_EQ(prompts, 1);
        EXPECT_EQ(replies, QList<bool>({answer, answer}));
        EXPECT_EQ(AddressBookStore::authorizationStatus(),
                  answer ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied);
        // A handle opens only when access was granted.
        EXPECT_EQ(AddressBook::create() != nullptr, answer);
    }
}

// A start with the reset switch forgets the answer, so that the next request asks again; any other
// start keeps it. The contacts stay either way.
TEST(AddressBookStoreTest, OnlyTheResetSwitchForgetsTheAnswerAndTheContactsStay) {
    // Only the third case, which carries the reset argument, brings the status back to not
    // determined; other arguments leave the denial in place.
    const struct {
        QStringList arguments;
        AuthorizationStatus expected;
    } cases[] = {
        {{"5775"}, AuthorizationStatus::Denied},
        {{"5775", "--handset", "--tablet"}, AuthorizationStatus::Denied},
        {{"5775", "--handset", AddressBookStore::kResetAccessArgument}, AuthorizationStatus::NotDetermined},
    };
    for (const auto& c : cases) {
        TemporaryStore store(TemporaryStore::Access::NotDetermined);
        grantAccessAndSaveAPerson();
        // Set to denied after the grant, so that a reset shows as a change to not determined.
        ASSERT_TRUE(AddressBookStore::setAuthorizationStatus(AuthorizationStatus::Denied));
        const QMap<qint64, QByteArray> contacts = storedVCards(store.databasePath());
        ASSERT_EQ(contacts.size(), 1);

        AddressBookStore::configureFromArguments(c.arguments);
        EXPECT_EQ(AddressBookStore::authorizationStatus(), c.expected) << c.arguments.join(' ').toStdString();
        // The stored vCards are equal byte for byte after configuring, whether or not the answer
        // was reset.
        EXPECT_EQ(storedVCards(store.databasePath()), contacts);
    }
}

// Without a prompt of its own installed, the store asks through the platform's dialog.
TEST(AddressBookStoreTest, ThePlatformDialogAsksAndItsAnswerIsRemembered) {
    for (const int button : {AccessPromptDialog::kAllowButton, AccessPromptDialog::kDenyButton}) {
        TemporaryStore store(TemporaryStore::Access::NotDetermined);
        QList<bool> replies;
        const auto reply = [&replies](bool granted, const std::optional<foundation::Error>& error) {
            EXPECT_FALSE(error.has_value());
            replies.append(granted);
        };
        AddressBookStore::requestAccess(reply);
        ASSERT_TRUE(processEventsUntil([] { return !ui::DialogView::shownDialogs().isEmpty(); }));
        ui::DialogView* dialog = ui::DialogView::shownDialogs().first();
        EXPECT_EQ(dialog->title(), QStringLiteral("«5775» vil ha tilgang til kontaktene dine"));
        EXPECT_EQ(dialog->buttonTitleAtIndex(AccessPromptDialog::kDenyButton), QStringLiteral("Ikke tillat"));
        EXPECT_EQ(dialog->buttonTitleAtIndex(AccessPromptDialog::kAllowButton), QStringLiteral("OK"));
        // No reply comes until a button is tapped.
        EXPECT_TRUE(replies.isEmpty());

        dialog->tapButton(button);
        const bool allowed = button == AccessPromptDialog::kAllowButton;
        EXPECT_EQ(replies, QList<bool>{allowed});
        EXPECT_EQ(AddressBookStore::authorizationStatus(),
                  allowed ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied);
        // The second request is answered during the next event processing, without a new dialog.
        AddressBookStore::requestAccess(reply);
        QCoreApplication::processEvents();
        EXPECT_EQ(replies, QList<bool>({allowed, allowed}));
        EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    }
}

TEST(AddressBookStoreTest, AnAnswerThatCannotBeStoredIsNotReportedAsGranted) {
    TemporaryStore store(TemporaryStore::Access::NotDetermined);
    ASSERT_TRUE(AddressBookStore::addSource(QStringLiteral("Jobb"), kSourceTypeExchange).has_value());
    refuseStoringTheAccessAnswer(store.databasePath());
    const HookScope<&AddressBookStore::setAccessPrompt> prompt(
        [](const AddressBookStore::AccessAnswer& answer) { answer(true); });
    std::optional<std::pair<bool, std::optional<foundation::Error>>> reply;
    AddressBookStore::requestAccess([&reply](bool granted, const std::optional<foundation::Error>& error) {
        reply = {granted, error};
    });

    ASSERT_TRUE(reply.has_value());
    // A yes that could not be stored is reported as not granted, with a store failure, and the
    // status stays not determined.
    EXPECT_FALSE(reply->first);
    EXPECT_EQ(reply->second.value_or(foundation::Error()).code(), qint64(AddressBookErrorCode::StoreFailed));
    EXPECT_EQ(AddressBookStore::authorizationStatus(), AuthorizationStatus::NotDetermined);
}
