#include <gtest/gtest.h>

#include <initializer_list>

#include <QSettings>
#include <QSize>
#include <QTemporaryDir>

#include "platform/foundation/UserDefaults.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

using foundation::UserDefaults;

namespace {

const QString kUuidKey = QStringLiteral("kUuidKey");
const QString kHistoryKey = QStringLiteral("SearchHistoryEnabled");
const QString kCounterKey = QStringLiteral("sharedLogger_nextid");

class UserDefaultsTest : public testing::Test {
protected:
    QString file() const { return m_folder.filePath(QStringLiteral("defaults.plist")); }
    QString iniFile() const { return m_folder.filePath(QStringLiteral("defaults.ini")); }

    // An installation's id, its history switched off and its event counter, saved.
    void saveAnInstallation() const {
        UserDefaults defaults(file());
        defaults.setString(kUuidKey, QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
        defaults.setBool(kHistoryKey, false);
        defaults.setInteger(kCounterKey, 64);
        defaults.synchronize();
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
