#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include <sys/stat.h>

#include <QDir>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>

#include "platform/foundation/PropertyList.h"
#include "platform/foundation/UserDefaults.h"
#include "support/DescriptorLimit.h"
#include "support/FileSizeLimit.h"
#include "support/KilledWrite.h"
#include "support/LogCapture.h"
#include "support/NestedPropertyList.h"
#include "support/TestFiles.h"
#include "support/UnprivilegedUser.h"

using foundation::UserDefaults;

namespace {

const QString kUuidKey = QStringLiteral("kUuidKey");
const QString kHistoryKey = QStringLiteral("SearchHistoryEnabled");
const QString kCounterKey = QStringLiteral("sharedLogger_nextid");
const QString kInstallation = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");

class UserDefaultsTest : public testing::Test {
protected:
    QString file() const { return m_folder.filePath(QStringLiteral("defaults.plist")); }
    QString iniFile() const { return m_folder.filePath(QStringLiteral("defaults.ini")); }

    // An installation's id, its history switched off and its event counter, saved.
    void saveAnInstallation() const {
        UserDefaults defaults(file());
        defaults.setString(kUuidKey, kInstallation);
        defaults.setBool(kHistoryKey, false);
        defaults.setInteger(kCounterKey, 64);
        defaults.synchronize();
    }
    // The same installation as earlier versions kept it.
    void writeIniOfAnInstallation() const {
        QSettings ini(iniFile(), QSettings::IniFormat);
        ini.setValue(kUuidKey, kInstallation);
        ini.setValue(kHistoryKey, false);
        ini.setValue(kCounterKey, qint64(64));
    }
    static void expectTheInstallation(const UserDefaults& defaults, qint64 counter = 64) {
        EXPECT_EQ(defaults.string(kUuidKey), kInstallation);
        EXPECT_TRUE(defaults.hasValue(kHistoryKey));
        EXPECT_FALSE(defaults.boolValue(kHistoryKey));
        EXPECT_EQ(defaults.integer(kCounterKey), counter);
    }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(UserDefaultsTest, ValuesOfEveryKindSurviveAReopen) {
    const QVariantMap map{{QStringLiteral("uri"), QStringLiteral("https://example.invalid")},
                          {QStringLiteral("ttl"), qint64(60)}};
    {
        UserDefaults defaults(file());
        defaults.setString(QStringLiteral("text"), QStringLiteral("Ålesund"));
        defaults.setBool(QStringLiteral("flag"), false);
        defaults.setInteger(QStringLiteral("counter"), 4294967297);
        defaults.setData(QStringLiteral("bytes"), QByteArray("\x00\xff", 2));
        defaults.setObject(QStringLiteral("map"), map);
        defaults.setString(QStringLiteral("removed"), QStringLiteral("x"));
        defaults.remove(QStringLiteral("removed"));
        defaults.synchronize();
    }
    UserDefaults reopened(file());
    EXPECT_EQ(reopened.string(QStringLiteral("text")), QStringLiteral("Ålesund"));
    EXPECT_TRUE(reopened.hasValue(QStringLiteral("flag")));
    EXPECT_FALSE(reopened.boolValue(QStringLiteral("flag")));
    EXPECT_EQ(reopened.integer(QStringLiteral("counter")), 4294967297);
    EXPECT_EQ(reopened.data(QStringLiteral("bytes")), QByteArray("\x00\xff", 2));
    EXPECT_EQ(reopened.object(QStringLiteral("map")), map);
    EXPECT_FALSE(reopened.hasValue(QStringLiteral("removed")));
    EXPECT_FALSE(reopened.hasValue(QStringLiteral("never")));
}

// A fresh installation: the config folder is made by the first save.
TEST_F(UserDefaultsTest, TheFirstSaveMakesTheFolderOfTheFile) {
    const QString path = m_folder.filePath(QStringLiteral("config/5775/defaults.plist"));
    {
        UserDefaults defaults(path);
        defaults.setBool(kHistoryKey, false);
        defaults.synchronize();
    }
    UserDefaults reopened(path);
    EXPECT_TRUE(reopened.hasValue(kHistoryKey));
    EXPECT_FALSE(reopened.boolValue(kHistoryKey));
}

// A disk with room for the file as it is but not for the changed one: the file stays as it was, so
// the next start keeps the installation; the change holds in memory and is saved once there is room.
TEST_F(UserDefaultsTest, ASaveTheDiskHasNoRoomForLeavesTheFileAsItWas) {
    saveAnInstallation();
    const QByteArray before = fileBytes(file());
    UserDefaults defaults(file());
    const LogCapture log;
    defaults.setInteger(kCounterKey, 1064);
    defaults.setString(QStringLiteral("added"), QStringLiteral("a value that makes the file longer"));
    {
        const FileSizeLimit disk(before.size());
        defaults.synchronize();
    }

    EXPECT_EQ(fileBytes(file()), before);
    EXPECT_TRUE(log.text().contains(QStringLiteral("File too large"))) << log.text().toStdString();
    EXPECT_EQ(defaults.integer(kCounterKey), 1064);
    const UserDefaults nextStart(file());
    EXPECT_EQ(nextStart.string(kUuidKey), QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    EXPECT_TRUE(nextStart.hasValue(kHistoryKey));
    EXPECT_FALSE(nextStart.boolValue(kHistoryKey));
    EXPECT_EQ(nextStart.integer(kCounterKey), 64);

    defaults.synchronize();
    EXPECT_EQ(UserDefaults(file()).integer(kCounterKey), 1064);
}

// Another process saved the file meanwhile: its values are read, and the changes made here win
// where both changed a key.
TEST_F(UserDefaultsTest, SynchronizeReadsTheOthersChangesAndWritesItsOwnOverThem) {
    saveAnInstallation();
    UserDefaults here(file());
    UserDefaults other(file());
    here.setInteger(kCounterKey, 128);
    here.remove(kHistoryKey);
    other.setInteger(kCounterKey, 96);
    other.setString(QStringLiteral("other"), QStringLiteral("theirs"));
    other.synchronize();
    EXPECT_FALSE(here.hasValue(QStringLiteral("other")));

    here.synchronize();
    const UserDefaults onDisk(file());
    for (const UserDefaults* defaults : std::initializer_list<const UserDefaults*>{&here, &onDisk}) {
        EXPECT_EQ(defaults->integer(kCounterKey), 128);
        EXPECT_FALSE(defaults->hasValue(kHistoryKey));
        EXPECT_EQ(defaults->string(QStringLiteral("other")), QStringLiteral("theirs"));
        EXPECT_EQ(defaults->string(kUuidKey), QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    }
}

// Earlier versions kept the defaults in an INI file through QSettings: an installation keeps its id
// and choices, and the INI file stays as it was once the property list is saved.
TEST_F(UserDefaultsTest, TheIniFileOfEarlierVersionsIsReadUntilThePropertyListIsSaved) {
    {
        QSettings ini(iniFile(), QSettings::IniFormat);
        ini.setValue(kUuidKey, QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
        ini.setValue(kHistoryKey, false);
        ini.setValue(kCounterKey, qint64(64));
        ini.setValue(QStringLiteral("plix"), QVariantMap{{QStringLiteral("uri"), QStringLiteral("u")}});
    }
    const QByteArray iniBefore = fileBytes(iniFile());
    {
        UserDefaults defaults(file(), iniFile());
        EXPECT_EQ(defaults.string(kUuidKey), QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
        EXPECT_FALSE(defaults.boolValue(kHistoryKey));
        EXPECT_EQ(defaults.integer(kCounterKey), 64);
        defaults.setInteger(kCounterKey, 128);
        defaults.synchronize();
    }

    const UserDefaults saved(file());
    EXPECT_EQ(saved.string(kUuidKey), QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    EXPECT_TRUE(saved.hasValue(kHistoryKey));
    EXPECT_FALSE(saved.boolValue(kHistoryKey));
    EXPECT_EQ(saved.integer(kCounterKey), 128);
    EXPECT_EQ(saved.object(QStringLiteral("plix")),
              (QVariantMap{{QStringLiteral("uri"), QStringLiteral("u")}}));
    EXPECT_EQ(fileBytes(iniFile()), iniBefore);
}

// A value a property list cannot hold is refused, so that the store can still be saved.
TEST_F(UserDefaultsTest, AValueNoPropertyListCanHoldIsRefusedAndTheRestIsSaved) {
    UserDefaults defaults(file());
    const LogCapture log;
    defaults.setObject(QStringLiteral("size"), QSize(3, 4));
    defaults.setObject(QStringLiteral("nul") + QChar::Null, true);
    defaults.setBool(kHistoryKey, false);
    defaults.synchronize();

    EXPECT_FALSE(defaults.hasValue(QStringLiteral("size")));
    EXPECT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(UserDefaults(file()).hasValue(kHistoryKey));
}

struct DamagedFileCase {
    const char* name;
    // Puts what cannot be read in the file's place.
    std::function<void(const QString& path)> make;
    const char* reason;
};

class UserDefaultsDamagedFileTest : public UserDefaultsTest,
                                    public testing::WithParamInterface<DamagedFileCase> {};

QByteArray xmlOfAnInstallation() {
    return foundation::PropertyList::toXml(QVariantMap{{kUuidKey, kInstallation}, {kHistoryKey, false}});
}

QByteArray xmlDictionaryOf(int entries) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    for (int entry = 0; entry < entries; ++entry)
        xml += "<key>k" + QByteArray::number(entry) + "</key><true/>";
    return xml + "</dict></plist>\n";
}

std::function<void(const QString& path)> bytes(const QByteArray& content) {
    return [content](const QString& path) {
        writeFileBytes(path, content);
    };
}

// A file that cannot be read is moved aside whole and never written over; the INI file of earlier
// versions beside it is read in its place, so the installation keeps its id and the person's choices.
// That the file was lost holds for the store's life, whatever is saved first; a new store over the
// saved file finds none.
TEST_P(UserDefaultsDamagedFileTest, IsMovedAsideAndTheEarlierIniFileIsReadInItsPlace) {
    const DamagedFileCase& c = GetParam();
    writeIniOfAnInstallation();
    c.make(file());
    const QByteArray damaged = regularFileBytes(file());
    const LogCapture log;
    UserDefaults defaults(file(), iniFile());

    expectTheInstallation(defaults);
    EXPECT_TRUE(log.text().contains(QStringLiteral("User defaults file ") + QString::fromUtf8(c.reason)))
        << log.text().toStdString();
    const QString aside = file() + QStringLiteral(".aside");
    EXPECT_TRUE(log.text().contains(QStringLiteral("moved aside to ") + aside)) << log.text().toStdString();
    EXPECT_TRUE(QFileInfo(aside).exists());
    EXPECT_EQ(regularFileBytes(aside), damaged);
    EXPECT_TRUE(defaults.hasFoundDamagedFile());

    defaults.setInteger(kCounterKey, 128);
    EXPECT_TRUE(defaults.synchronize());
    // Reads back what the first saved.
    EXPECT_TRUE(defaults.synchronize());
    EXPECT_TRUE(defaults.hasFoundDamagedFile());
    const UserDefaults saved(file());
    expectTheInstallation(saved, 128);
    EXPECT_FALSE(saved.hasFoundDamagedFile());
    EXPECT_EQ(regularFileBytes(aside), damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UserDefaultsDamagedFileTest,
    testing::Values(
        DamagedFileCase{"BinaryCutByOneByte", bytes(testDataFile("platform/plist/binary.plist").chopped(1)),
                        "is damaged"},
        DamagedFileCase{"XmlCutAfterAValue",
                        bytes(xmlOfAnInstallation().left(xmlOfAnInstallation().indexOf("</string>") + 9)),
                        "is damaged"},
        DamagedFileCase{"AKeyHoldingNul", bytes(testDataFile("platform/plist/nul-in-binary-key.plist")),
                        "is damaged"},
        DamagedFileCase{"AValueNestedAHundredDeep", bytes(nestedXmlPropertyList(100, true)), "is damaged"},
        DamagedFileCase{"FiftyThousandEntries", bytes(xmlDictionaryOf(50'001)), "is too large"},
        DamagedFileCase{"PastTheBound", bytes(xmlDictionaryOf(int(UserDefaults::kMaximumFileBytes / 20))),
                        "is too large"},
        DamagedFileCase{"AFolder", [](const QString& path) { QDir().mkpath(path); }, "is a folder"},
        DamagedFileCase{"ALinkToADeviceWithoutEnd",
                        [](const QString& path) { QFile::link(QStringLiteral("/dev/zero"), path); },
                        "is not a regular file"}),
    [](const testing::TestParamInfo<DamagedFileCase>& info) { return std::string(info.param.name); });

// No file descriptor left while the app runs: the values held stay, the file is not written, and the
// change is saved once the file can be read again.
TEST_F(UserDefaultsTest, AReadThatFailsKeepsTheValuesAndWritesNothing) {
    DescriptorLimit::expectInAProcessOfItsOwn([this] {
        saveAnInstallation();
        const QByteArray before = fileBytes(file());
        UserDefaults defaults(file());
        defaults.setInteger(kCounterKey, 1064);
        const LogCapture log;
        {
            const DescriptorLimit noDescriptors;
            EXPECT_FALSE(defaults.synchronize());
        }

        expectTheInstallation(defaults, 1064);
        EXPECT_EQ(fileBytes(file()), before);
        EXPECT_TRUE(log.text().contains(QStringLiteral("Too many open files"))) << log.text().toStdString();

        EXPECT_TRUE(defaults.synchronize());
        expectTheInstallation(UserDefaults(file()), 1064);
    });
}

// The file could not be read when the store was made: an id made meanwhile, as for a fresh installation,
// yields to the one the file holds once it can be read.
TEST_F(UserDefaultsTest, ChangesMadeBeforeTheFileWasFirstReadYieldToIt) {
    DescriptorLimit::expectInAProcessOfItsOwn([this] {
        saveAnInstallation();
        std::unique_ptr<UserDefaults> defaults;
        const LogCapture log;
        {
            const DescriptorLimit noDescriptors;
            defaults = std::make_unique<UserDefaults>(file());
            EXPECT_FALSE(defaults->hasValue(kUuidKey));
            defaults->setString(kUuidKey, QStringLiteral("A NEW ID"));
            defaults->setString(QStringLiteral("added"), QStringLiteral("value"));
            EXPECT_FALSE(defaults->synchronize());
        }

        EXPECT_TRUE(defaults->synchronize());
        const UserDefaults onDisk(file());
        for (const UserDefaults* read : std::initializer_list<const UserDefaults*>{defaults.get(), &onDisk}) {
            expectTheInstallation(*read);
            EXPECT_EQ(read->string(QStringLiteral("added")), QStringLiteral("value"));
        }
    });
}

// The INI file is read once, while no property list is saved.
TEST_F(UserDefaultsTest, FlagsAndNumbersOfTheIniFileKeepTheirTypes) {
    writeIniOfAnInstallation();
    UserDefaults defaults(file(), iniFile());
    EXPECT_EQ(defaults.object(kHistoryKey), QVariant(false));
    EXPECT_EQ(defaults.object(kCounterKey), QVariant(qint64(64)));
    EXPECT_EQ(defaults.object(kUuidKey), QVariant(kInstallation));

    defaults.setString(QStringLiteral("added"), QStringLiteral("value"));
    ASSERT_TRUE(defaults.synchronize());
    const QByteArray saved = fileBytes(file());
    EXPECT_TRUE(saved.contains("<key>SearchHistoryEnabled</key>\n\t<false/>")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<integer>64</integer>")) << saved.toStdString();
}

// A value that would make a file the next start does not read is refused, so the rest is still saved.
TEST_F(UserDefaultsTest, AValuePastWhatTheFileHoldsIsRefused) {
    saveAnInstallation();
    UserDefaults defaults(file());
    const LogCapture log;
    defaults.setString(QStringLiteral("uri"),
                       QString(int(UserDefaults::kMaximumFileBytes), QLatin1Char('u')));
    defaults.setInteger(kCounterKey, 128);
    EXPECT_TRUE(defaults.synchronize());

    EXPECT_FALSE(defaults.hasValue(QStringLiteral("uri")));
    EXPECT_EQ(log.lines().size(), 1);
    expectTheInstallation(UserDefaults(file()), 128);
}

// A save killed midway leaves its temporary file beside the defaults; the next start removes those, and
// only those.
TEST_F(UserDefaultsTest, WhatSavesKilledMidwayLeftIsRemoved) {
    saveAnInstallation();
    const QStringList kept{QStringLiteral("defaults.ini"), QStringLiteral("defaults.plist"),
                           QStringLiteral("defaults.plist.AbCdEf"), QStringLiteral("defaults.plist.aside"),
                           QStringLiteral("defaults.plist.aside-2")};
    for (const QString& name : kept.mid(2))
        writeFileBytes(m_folder.filePath(name), "bytes");
    writeIniOfAnInstallation();
    for (int save = 0; save < 2; ++save)
        ASSERT_NO_FATAL_FAILURE(killAWriteMidway(file()));

    const UserDefaults defaults(file(), iniFile());

    expectTheInstallation(defaults);
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), kept);
}

// The INI file is read without a temporary folder, so one that is full, read-only or no folder keeps no
// save from being made.
TEST_F(UserDefaultsTest, TheIniFileIsReadWithoutATemporaryFolder) {
    writeIniOfAnInstallation();
    const bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray earlierFolder = qgetenv("TMPDIR");
    // A folder nobody can make a file in, root included.
    const QString noFolder = m_folder.filePath(QStringLiteral("not-a-folder"));
    writeFileBytes(noFolder, "file");
    qputenv("TMPDIR", QFile::encodeName(noFolder));
    UserDefaults defaults(file(), iniFile());
    defaults.setInteger(kCounterKey, 128);
    const bool saved = defaults.synchronize();
    if (wasSet)
        qputenv("TMPDIR", earlierFolder);
    else
        qunsetenv("TMPDIR");

    EXPECT_TRUE(saved);
    expectTheInstallation(UserDefaults(file()), 128);
}

// A file the app may not open (left mode 000, or written by a run as root) is not damaged: it stays as it
// is, no id or choice is written over it, and the log says so once however often the app saves.
TEST_F(UserDefaultsTest, AFileTheAppMayNotOpenIsLeftAsItIs) {
    saveAnInstallation();
    const QByteArray before = fileBytes(file());
    ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), 0), 0);
    const LogCapture log;
    {
        const UnprivilegedUser user(m_folder.path());
        if (!user.inForce())
            GTEST_SKIP() << "no unprivileged user";
        UserDefaults defaults(file(), iniFile());
        EXPECT_FALSE(defaults.hasReadFile());
        EXPECT_FALSE(defaults.hasValue(kUuidKey));
        defaults.setString(kUuidKey, QStringLiteral("A NEW ID"));
        for (int save = 0; save < 3; ++save)
            EXPECT_FALSE(defaults.synchronize());
        ::chmod(QFile::encodeName(file()).constData(), 0600);
        EXPECT_EQ(fileBytes(file()), before);
        EXPECT_TRUE(defaults.synchronize());
        EXPECT_TRUE(defaults.hasReadFile());
        expectTheInstallation(defaults);
    }

    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("defaults.plist")});
    ASSERT_EQ(log.lines().size(), 1) << log.text().toStdString();
    EXPECT_TRUE(
        log.text().contains(QStringLiteral("User defaults file cannot be opened (Permission denied)")))
        << log.text().toStdString();
}
