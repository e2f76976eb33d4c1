/*
 * Exercises QVAddressBookSource, which derives a display name and writability from a source's name
 * and type, and QVAddressBookHelper, which creates, lists, finds and saves contacts. Each helper
 * test first opens a TemporaryStore, and helpers built afterwards work on that store. One helper's
 * edits reach another only after saveChanges. Contacts are seeded through addSavedContact, one
 * committed contact per call, so later helpers list them in the order they were saved.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "lib/QVAddressBookHelper.h"
#include "platform/addressbook/AddressBookError.h"
#include "platform/addressbook/AddressBookStore.h"
#include "platform/addressbook/TemporaryStore.h"

using namespace addressbook;

namespace {

struct SourceCase {
    const char* name;
    QString sourceName;
    qint64 type;
    QString nameOrType;
    bool writable;
};

class QVAddressBookSourceTest : public testing::TestWithParam<SourceCase> {};

QStringList organizations(const QList<QVAddressBookContact>& contacts) {
    QStringList names;
    for (const QVAddressBookContact& contact : contacts)
        names.append(contact.organization());
    return names;
}

// Uses a helper of its own and saves at once, so each call commits exactly one contact. With no
// source the contact goes to the default source, and an empty imService adds no instant-message
// entry.
void addSavedContact(const QString& organization, const QString& note = QString(),
                     const QString& imService = QString(), const QVAddressBookSource* source = nullptr) {
    QVAddressBookHelper helper;
    std::optional<QVAddressBookContact> contact =
        source ? helper.createContactInSource(source) : helper.createContact();
    ASSERT_TRUE(contact.has_value());
    contact->setOrganization(organization);
    contact->setNote(note);
    if (!imService.isEmpty())
        contact->addValue(
            QVariantMap{{kInstantMessageServiceKey, imService}, {kInstantMessageUsernameKey, organization}},
            QString(), Property::InstantMessage);
    ASSERT_FALSE(helper.saveChanges().has_value());
}

// Concatenates the store file and its -wal companion, skipping any file that cannot be opened, so
// a byte comparison also catches writes that reached only the -wal file.
QByteArray storeBytes(const QString& path) {
    QByteArray bytes;
    for (const QString& file : {path, path + QStringLiteral("-wal")}) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            bytes += f.readAll();
    }
    return bytes;
}

} // namespace

TEST_P(QVAddressBookSourceTest, NameOrTypeAndWritability) {
    const QVAddressBookSource source(Source(1, GetParam().sourceName, GetParam().type));
    EXPECT_EQ(source.nameOrType(), GetParam().nameOrType);
    EXPECT_EQ(source.isWritable(), GetParam().writable);
    EXPECT_EQ(source.isLocal(), GetParam().type == 0);
}

// A null name and an empty name both count as unnamed. An unnamed local source falls back to
// "Lokal", while unnamed types 4 and 3 give a null name. Type 4 is writable only when named, and
// type 1 with bit 24 set is read-only even with a name. The last argument names each instance
// after its case.
INSTANTIATE_TEST_SUITE_P(
    Sources, QVAddressBookSourceTest,
    testing::Values(SourceCase{"UnnamedLocal", QString(), 0, QStringLiteral("Lokal"), true},
                    SourceCase{"NamedLocal", QStringLiteral("Telefon"), 0, QStringLiteral("Telefon"), true},
                    SourceCase{"UnnamedExchange", QStringLiteral(""), 1, QStringLiteral("Exchange"), true},
                    SourceCase{"UnnamedMobileMe", QString(), 2, QStringLiteral("MobileMe"), true},
                    SourceCase{"UnnamedCardDav", QString(), 4, QString(), false},
                    SourceCase{"NamedCardDav", QStringLiteral("iCloud"), 4, QStringLiteral("iCloud"), true},
                    SourceCase{"SearchableExchange", QStringLiteral("Katalog"), 1 | (1 << 24),
                               QStringLiteral("Katalog"), false},
                    SourceCase{"UnnamedOtherType", QString(), 3, QString(), true}),
    [](const testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

TEST(QVAddressBookHelperTest, CreatedContactStaysUnsavedUntilSaveChanges) {
    TemporaryStore store;
    QVAddressBookHelper helper;
    std::optional<QVAddressBookContact> contact = helper.createContact();
    ASSERT_TRUE(contact.has_value());
    contact->setFirstName(QStringLiteral("Kari"));
    EXPECT_TRUE(helper.hasChanges());
    // Before saving, the new contact has kInvalidRecordId and a fresh helper lists nothing;
    // saveChanges assigns the real id.
    EXPECT_EQ(contact->recordId(), kInvalidRecordId);
    EXPECT_TRUE(QVAddressBookHelper().contacts().isEmpty());

    EXPECT_FALSE(helper.saveChanges().has_value());

    EXPECT_FALSE(helper.hasChanges());
    const std::optional<QVAddressBookContact> stored = QVAddressBookHelper().contactById(contact->recordId());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->firstName(), QStringLiteral("Kari"));
    // A contact created without a source is stored in the local source.
    EXPECT_EQ(stored->recordRef()->sourceId(), helper.localSource()->recordRef().recordId());
    EXPECT_FALSE(QVAddressBookHelper().contactById(contact->recordId() + 1).has_value());
    // A null source gives no contact rather than one in the local source.
    EXPECT_FALSE(helper.createContactInSource(nullptr).has_value());
}

TEST(QVAddressBookHelperTest, SaveChangesWithNothingPendingLeavesTheStoreAlone) {
    TemporaryStore store;
    addSavedContact(QStringLiteral("Firma AS"));
    // idle is built before other saves, so it holds a stale view. It must report no changes, leave
    // the store bytes untouched, and not write its old organization back over the rename.
    QVAddressBookHelper idle;
    QVAddressBookHelper other;
    // Editing a contact obtained from contacts() counts as a change of that helper, so saveChanges
    // persists the rename.
    other.contacts().first().setOrganization(QStringLiteral("Nytt navn AS"));
    ASSERT_FALSE(other.saveChanges().has_value());
    const QByteArray before = storeBytes(store.databasePath());

    EXPECT_FALSE(idle.hasChanges());
    EXPECT_FALSE(idle.saveChanges().has_value());

    EXPECT_EQ(storeBytes(store.databasePath()), before);
    EXPECT_EQ(organizations(QVAddressBookHelper().contacts()), QStringList({QStringLiteral("Nytt navn AS")}));
}

TEST(QVAddressBookHelperTest, WritableContactsFollowWritableSourcesWithoutSocialNetworkContacts) {
    TemporaryStore store;
    // addSource yields the new source id. The wrappers below reuse those ids so that
    // addSavedContact creates contacts inside those sources.
    const qint64 directory = *AddressBookStore::addSource(QStringLiteral("Katalog"), 1 | (1 << 24));
    const qint64 exchange = *AddressBookStore::addSource(QStringLiteral("Jobb"), 1);
    const QVAddressBookSource directorySource(Source(directory, QStringLiteral("Katalog"), 1 | (1 << 24)));
    const QVAddressBookSource exchangeSource(Source(exchange, QStringLiteral("Jobb"), 1));
    addSavedContact(QStringLiteral("Jobb 1"), {}, {}, &exchangeSource);
    addSavedContact(QStringLiteral("Lokal 1"));
    addSavedContact(QStringLiteral("Venn"), {}, kInstantMessageServiceFacebook);
    addSavedContact(QStringLiteral("Katalog 1"), {}, {}, &directorySource);
    addSavedContact(QStringLiteral("Skype-venn"), {}, QStringLiteral("Skype"));

    QVAddressBookHelper helper;
    EXPECT_EQ(organizations(helper.contacts()),
              QStringList({QStringLiteral("Jobb 1"), QStringLiteral("Lokal 1"), QStringLiteral("Venn"),
                           QStringLiteral("Katalog 1"), QStringLiteral("Skype-venn")}));
    // writableContacts() drops the contact in the read-only source and the one with the
    // social-network handle. It keeps the one with another service, and lists local contacts
    // before the other source's contact.
    EXPECT_EQ(
        organizations(helper.writableContacts()),
        QStringList({QStringLiteral("Lokal 1"), QStringLiteral("Skype-venn"), QStringLiteral("Jobb 1")}));
}

TEST(QVAddressBookHelperTest, ContactWithNoteFindsTheFirstExactMatch) {
    TemporaryStore store;
    const QString marker = QStringLiteral("Telefonselgere; oppdatert av 5775");
    addSavedContact(QStringLiteral("Annen"), marker.toUpper());
    addSavedContact(QStringLiteral("Første"), marker);
    addSavedContact(QStringLiteral("Andre"), marker);
    QVAddressBookHelper helper;
    // The match is exact and case-sensitive: the upper-case copy is skipped and the first contact
    // saved with the note wins. A prefix, a longer text and a null string all miss.
    const std::optional<QVAddressBookContact> found = helper.contactWithNote(marker);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->organization(), QStringLiteral("Første"));
    for (const QString& miss : {marker.left(10), marker + QStringLiteral("."), QString()})
        EXPECT_FALSE(helper.contactWithNote(miss).has_value()) << miss.toStdString();
}

TEST(QVAddressBookHelperTest, WithoutAccessFindsNothingAndCreatesNothing) {
    TemporaryStore store(TemporaryStore::Access::Denied);
    QVAddressBookHelper helper;
    EXPECT_FALSE(helper.addressBook());
    EXPECT_TRUE(helper.contacts().isEmpty());
    EXPECT_TRUE(helper.sources().isEmpty());
    foundation::Error error;
    // createContact reports the denial through the optional error out-parameter and also runs with
    // no error pointer; saveChanges still returns no error.
    EXPECT_FALSE(helper.createContact(&error).has_value());
    EXPECT_EQ(error.code(), qint64(AddressBookErrorCode::AccessDenied));
    EXPECT_FALSE(helper.createContact().has_value());
    EXPECT_FALSE(helper.saveChanges().has_value());
}
