/*
 * Checks the app's configuration readers: Constants values taken from the bundle's
 * Constants.plist, Settings values held in the standard user defaults, and the Is device checks.
 * Each test builds a TestEnvironment before any reader is called, so the readers see the bundle,
 * defaults file and device that it sets up. Tests that change the device also hold a DeviceScope.
 * Parameterized suites run one table row per test. The constants file is expected to be read once
 * and shared by every reader until the bundle's resource directory is set again. The Settings
 * tests swap, damage or lock the defaults file to check how the choices and the installation id
 * behave when it cannot be read.
 */
#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Exception.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Device.h"

#include "client/config/Constants.h"
#include "client/config/Is.h"
#include "client/config/Settings.h"
#include "lib/QVUrlHelper.h"
#include "support/DescriptorLimit.h"
#include "support/DeviceScope.h"
#include "support/HookScope.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/UnprivilegedUser.h"

using foundation::UserDefaults;

namespace {

// One row: the key given to useBundleWithConstants, the value given for it (an invalid QVariant or
// an empty string), and the reader expected to raise for that key.
struct MissingConstantCase {
    const char* key;
    QVariant change;
    std::function<QString()> read;
};

} // namespace

class MissingConstantTest : public testing::TestWithParam<MissingConstantCase> {
protected:
    TestEnvironment m_environment;
};

// Reads twice so a failed read is not remembered: the second call must raise the same
// ConstantNotFoundException, naming the key, again.
TEST_P(MissingConstantTest, RaisesNamingTheKeyEveryTime) {
    m_environment.useBundleWithConstants({{GetParam().key, GetParam().change}});
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            GetParam().read();
            FAIL() << "no exception";
        } catch (const foundation::Exception& exception) {
            EXPECT_EQ(exception.name(), "ConstantNotFoundException");
            EXPECT_EQ(exception.reason(), QStringLiteral("Could not find a required constants with key: %1. "
                                                         "Add value to Constants.plist.")
                                              .arg(GetParam().key));
        }
    }
}

// Both an absent value and an empty string count as missing. Two readers can depend on one key:
// buildInfo and userAgent both raise for an empty BuildTag. The nearby ad slot reader raises
// naming the company result screen key, because that is the key it reads.
INSTANTIATE_TEST_SUITE_P(Keys, MissingConstantTest,
                         testing::Values(MissingConstantCase{"BaseURL", QVariant(), &Constants::baseUrl},
                                         MissingConstantCase{"BaseURL", QString(""), &Constants::baseUrl},
                                         MissingConstantCase{"BuildTag", QString(""), &Constants::buildInfo},
                                         MissingConstantCase{"BuildTag", QString(""), &Constants::userAgent},
                                         MissingConstantCase{"AdWidespaceCompanyResultScreen", QVariant(),
                                                             &Constants::adWidespaceNearbyResultScreenSid},
                                         MissingConstantCase{"AdMADSResultScreenZone", QString(""),
                                                             &Constants::adMadsResultScreenZone}));

// A missing file raises ConstantsNotFoundException, which differs from the missing-key exception.
// Once the file is back the next read succeeds, so the failed read left nothing cached.
TEST(ConstantsTest, MissingFileRaisesUntilTheFileIsThere) {
    TestEnvironment environment;
    environment.useBundleWithConstants({});
    const QString file = environment.path(QStringLiteral("bundle/Constants.plist"));
    const QString saved = file + QStringLiteral(".saved");
    // The file is renamed aside rather than deleted, so the same content can be restored for the
    // final read.
    ASSERT_TRUE(QFile::rename(file, saved));
    try {
        Constants::baseUrl();
        FAIL() << "no exception";
    } catch (const foundation::Exception& exception) {
        EXPECT_EQ(exception.name(), "ConstantsNotFoundException");
        EXPECT_EQ(exception.reason(), "Could not find Constants.plist in the app bundle.");
    }
    ASSERT_TRUE(QFile::rename(saved, file));
    // The expected URL is the environment's default base URL, since no keys were passed above.
    EXPECT_EQ(Constants::baseUrl(), "http://127.0.0.1:5775/");
}

namespace {

// What Constants.plist holds, and what reading the base URL from it raises.
struct ConstantsFileCase {
    const char* name;
    QByteArray content;
    const char* exceptionName;
    QString reason;
};

// Makes gtest print only the row's name in test names and failures, instead of the raw file bytes.
void PrintTo(const ConstantsFileCase& file, std::ostream* os) {
    *os << file.name;
}

// Shared reason for every content that holds no dictionary; it is the same text the missing-file
// test expects.
const QString kFileNotFound = QStringLiteral("Could not find Constants.plist in the app bundle.");

} // namespace

class ConstantsFileTest : public testing::TestWithParam<ConstantsFileCase> {
protected:
    TestEnvironment m_environment;
};

// A file that holds no dictionary cannot be read as the configuration; an empty dictionary is read,
// and it is the key asked for that is missing.
TEST_P(ConstantsFileTest, RaisesForTheFileOrForTheKeyAskedFor) {
    // Writes the raw bytes as the whole Constants.plist, so contents that are not a key map can be
    // tried.
    m_environment.useBundleWithConstantsFile(GetParam().content);
    try {
        Constants::baseUrl();
        FAIL() << "no exception";
    } catch (const foundation::Exception& exception) {
        EXPECT_EQ(exception.name(), GetParam().exceptionName);
        EXPECT_EQ(exception.reason(), GetParam().reason);
    }
}

// Plain text, an array, a lone string and an empty file all count as no file at all. Only the
// empty dictionary gets past the file check and then fails on BaseURL. The final lambda names each
// generated test after its row.
INSTANTIATE_TEST_SUITE_P(
    Contents, ConstantsFileTest,
    testing::Values(
        ConstantsFileCase{"Empty", QByteArray(), "ConstantsNotFoundException", kFileNotFound},
        ConstantsFileCase{"NotAPropertyList", "BaseURL = http://127.0.0.1:5775/\n",
                          "ConstantsNotFoundException", kFileNotFound},
        ConstantsFileCase{"AnArray", foundation::PropertyList::toXml(QVariantList{"http://127.0.0.1:5775/"}),
                          "ConstantsNotFoundException", kFileNotFound},
        ConstantsFileCase{"AText", foundation::PropertyList::toXml(QStringLiteral("http://127.0.0.1:5775/")),
                          "ConstantsNotFoundException", kFileNotFound},
        ConstantsFileCase{"AnEmptyDictionary", foundation::PropertyList::toXml(QVariantMap()),
                          "ConstantNotFoundException",
                          QStringLiteral("Could not find a required constants with key: BaseURL. "
                                         "Add value to Constants.plist.")}),
    [](const testing::TestParamInfo<ConstantsFileCase>& info) { return std::string(info.param.name); });

// Read once for the app and for the library's and the platform's readers alike: a file changed
// behind their backs is read only once the bundle is set again.
TEST(ConstantsTest, TheFileIsReadOnceForEveryReader) {
    // Both the library's web map reader and Constants are read first, so each has loaded the file
    // before it is rewritten.
    TestEnvironment environment;
    environment.useBundleWithConstants({{QVUrlHelper::kWebMapUrlKey, "https://kart.example/"},
                                        {"FinancialFiguresURL", "https://regnskap.example/"}});
    EXPECT_EQ(QVUrlHelper::webMapBaseUrl(), "https://kart.example/");
    EXPECT_EQ(Constants::financialFiguresUrl(), "https://regnskap.example/");
    // Rewrites the file on disk without touching the bundle; the next two reads still return the
    // first values, showing the contents are cached.
    foundation::PropertyList::writeFile(environment.path(QStringLiteral("bundle/Constants.plist")),
                                        QVariantMap{{QVUrlHelper::kWebMapUrlKey, "https://andre.example/"},
                                                    {"FinancialFiguresURL", "https://andre.example/"}});

    EXPECT_EQ(QVUrlHelper::webMapBaseUrl(), "https://kart.example/");
    EXPECT_EQ(Constants::financialFiguresUrl(), "https://regnskap.example/");
    // Setting the resource directory to its own current value is enough to drop the cache, after
    // which both readers see the rewritten values.
    foundation::Bundle::setResourceDirectory(foundation::Bundle::resourceDirectory());
    EXPECT_EQ(QVUrlHelper::webMapBaseUrl(), "https://andre.example/");
    EXPECT_EQ(Constants::financialFiguresUrl(), "https://andre.example/");
}

// Traced: the model iPod touch and the system 9.3 beta become iPod_touch and 9.3_beta inside the
// user agent. The build info part keeps its blank; it is the short version 3.2 joined by a dash to
// the BuildTag 114 rc.
TEST(ConstantsTest, UserAgentWritesBlanksAsUnderscores) {
    DeviceScope deviceScope;
    ui::Device::current().setModel(QStringLiteral("iPod touch"));
    ui::Device::current().setSystemVersion(QStringLiteral("9.3 beta"));
    TestEnvironment environment;
    environment.useBundleWithConstants({{"BuildTag", "114 rc"}});
    EXPECT_EQ(Constants::buildInfo(), "3.2-114 rc");
    EXPECT_EQ(Constants::userAgent(), "iOS/iPod_touch (9.3_beta)/3.2-114 rc");
}

// The client string carries no device model, only iPhone and the bundle's short version, which is
// 3.2 in this environment.
TEST(ConstantsTest, ClientStringIsThePhoneAndTheShortVersion) {
    TestEnvironment environment;
    environment.useBundleWithConstants({});
    EXPECT_EQ(Constants::clientString(), "iPhone/3.2");
}

// Only the company slot is set in the bundle, and the nearby slot is expected to return the same
// key's value. The main screen slot, the 30 second timeout, the call number and the homes link's
// query are fixed values.
TEST(ConstantsTest, ValuesOfTheBundleAndFixedValues) {
    TestEnvironment environment;
    environment.useBundleWithConstants({{"AdWidespaceCompanyResultScreen", "company-slot"}});
    EXPECT_EQ(Constants::adWidespaceCompanyResultScreenSid(), "company-slot");
    EXPECT_EQ(Constants::adWidespaceNearbyResultScreenSid(), "company-slot");
    EXPECT_EQ(Constants::adWidespaceMainScreenSid(), "main-screen-slot");
    EXPECT_EQ(Constants::requestTimeout(), 30.0);
    EXPECT_EQ(Constants::call5775Number(), "5775");
    EXPECT_TRUE(Constants::homesUrl().endsWith("?utm_source=app_ios&utm_medium=link"));
}

// A log line shows the words of the app's own requests and pages, and no name, id or address.
TEST(ConstantsTest, ServicePathWordsShowTheAppsOwnRequestsAndPagesOnly) {
    TestEnvironment environment;
    environment.useBundleWithConstants({{"FinancialFiguresURL", "https://regnskap.example/firma/"}});
    // Hands the service path word list to the log's setPathWords for as long as words lives.
    // urlForLog uses that list to decide which path segments stay readable.
    const HookScope<&foundation::Log::setPathWords> words(Constants::servicePathWords());
    // Each pair is a URL and the line the log is expected to show. Numbers, UUIDs and slugs become
    // <id>, and queries and map coordinates are dropped. Segments not on the list, such as the
    // media path's, are masked as well.
    const std::pair<QString, QString> shown[] = {
        {Constants::baseUrl() + "kvserver/api/v1/search/details/5200025",
         "http://127.0.0.1:5775/kvserver/api/v1/search/details/<id>"},
        {Constants::baseUrl() + "kvserver/api/v1/client-events/0F8FAD5B-D9CB-469F-A165-70867728950E",
         "http://127.0.0.1:5775/kvserver/api/v1/client-events/<id>"},
        {Constants::aboutServiceUrl(), "http://127.0.0.1:5775/pages/nettsted/om/bruk/"},
        {Constants::facebookShareUrl() + "?u=x", "http://127.0.0.1:5775/pages/socialnett/share.php"},
        {"http://127.0.0.1:5775/pages/kart/maps?q=59.9,10.7(Emil%20Hansen)",
         "http://127.0.0.1:5775/pages/kart/maps"},
        {Constants::financialFiguresUrl() + "roller-per-hansen_U000008",
         "https://regnskap.example/firma/<id>"},
        {"http://127.0.0.1:5775/media/photos/5200025-1.png", "http://127.0.0.1:5775/<id>/<id>/<id>"},
    };
    // The URL is streamed with each failure so the failing row can be told apart.
    for (const auto& [url, line] : shown)
        EXPECT_EQ(foundation::Log::urlForLog(QUrl(url)), line) << url.toStdString();
}

// stored is what the defaults hold under kUuidKey before the read (invalid means nothing is
// written); kept says whether Settings::uuid must return that value unchanged.
struct UuidCase {
    QVariant stored;
    bool kept;
};

class SettingsUuidTest : public testing::TestWithParam<UuidCase> {
protected:
    TestEnvironment m_environment;
};

TEST_P(SettingsUuidTest, KeepsAnIdOrStoresANewOne) {
    // Synchronized so the stored value has reached the defaults file before uuid reads it.
    if (GetParam().stored.isValid()) {
        UserDefaults::standard().setObject(QStringLiteral("kUuidKey"), GetParam().stored);
        UserDefaults::standard().synchronize();
    }
    const QString uuid = Settings::uuid();
    if (GetParam().kept) {
        EXPECT_EQ(uuid, GetParam().stored.toString());
    } else {
        // A newly made id must be upper-case hex in the 8-4-4-4-12 form.
        EXPECT_TRUE(QRegularExpression(
                        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                        .match(uuid)
                        .hasMatch())
            << uuid.toStdString();
    }
    // A second call returns the same id. A separate UserDefaults read from the file shows the id
    // was saved, whether it was found or newly made.
    EXPECT_EQ(Settings::uuid(), uuid);
    UserDefaults reread(m_environment.userDefaultsFile());
    EXPECT_EQ(reread.string(QStringLiteral("kUuidKey")), uuid);
}

// Nothing stored and an empty string both lead to a new id. Any non-empty string is kept as it is,
// even one not in UUID form.
INSTANTIATE_TEST_SUITE_P(Stored, SettingsUuidTest,
                         testing::Values(UuidCase{QVariant(), false}, UuidCase{QString(""), false},
                                         UuidCase{QString("0F8FAD5B-D9CB-469F-A165-70867728950E"), true},
                                         UuidCase{QString("installation-1"), true}));

// A read of the defaults that fails while the app runs (no file descriptor left) keeps the id held:
// no new one is made, and none is saved over the stored one.
TEST(SettingsTest, AReadOfTheDefaultsThatFailsKeepsTheInstallationId) {
    // The body runs in a process of its own, so lowering the descriptor limit touches no other
    // test.
    DescriptorLimit::expectInAProcessOfItsOwn([] {
        const TestEnvironment environment;
        // Read before the limit so the id is already held when reads start failing.
        const QString installation = Settings::uuid();
        const LogCapture log;
        {
            // While no descriptors are left, reading the defaults fails. Even so, the data flag
            // still reads as on and the id stays the same.
            const DescriptorLimit noDescriptors;
            EXPECT_TRUE(Settings::isAnonymousDataEnabled());
            EXPECT_EQ(Settings::uuid(), installation);
        }
        // After the limit is lifted, synchronizing works and the file still holds the original id,
        // so nothing was written over it.
        EXPECT_TRUE(UserDefaults::standard().synchronize());
        EXPECT_EQ(environment.userDefaultOnDisk(QStringLiteral("kUuidKey")).toString(), installation);
    });
}

// While the defaults file is there but cannot be read, the person's choices are not known: no history
// is kept and no usage data goes out, and nothing that follows from switching them off (clearing the
// history) is done. Once it reads, the choices hold again; a profile without the file starts with both
// on.
TEST(SettingsTest, ChoicesThatCannotBeReadCountAsOffButNotAsSwitchedOff) {
    const TestEnvironment environment;
    EXPECT_TRUE(Settings::isSearchHistoryEnabled());
    EXPECT_TRUE(Settings::isAnonymousDataEnabled());
    // Writing a flag and synchronizing makes sure the defaults file exists on disk before its mode
    // is taken away.
    UserDefaults::standard().setBool(QStringLiteral("SearchHistoryEnabled"), true);
    ASSERT_TRUE(UserDefaults::standard().synchronize());
    const QByteArray file = QFile::encodeName(environment.userDefaultsFile());
    // Mode 0 removes every permission, but a privileged user could still read the file, hence the
    // unprivileged user below.
    ASSERT_EQ(::chmod(file.constData(), 0), 0);
    const LogCapture log;
    {
        // Runs the checks as a user without the right to bypass file modes; without one the test
        // is skipped.
        const UnprivilegedUser user(QFileInfo(environment.userDefaultsFile()).path());
        if (!user.inForce())
            GTEST_SKIP() << "no unprivileged user";
        // Setting the store file again makes the defaults be read anew, and that read now fails.
        UserDefaults::setStandardStoreFile(environment.userDefaultsFile());
        EXPECT_FALSE(Settings::isSearchHistoryEnabled());
        // An unreadable file counts as not enabled, but also not as switched off, so nothing that
        // follows switching off, such as clearing history, is done.
        EXPECT_FALSE(Settings::isSearchHistorySwitchedOff());
        EXPECT_FALSE(Settings::isAnonymousDataEnabled());
        ::chmod(file.constData(), 0600);
        // Once the mode is restored, the choices read as they were stored, which is on.
        EXPECT_TRUE(Settings::isAnonymousDataEnabled());
        EXPECT_TRUE(Settings::isSearchHistoryEnabled());
    }
}

// The defaults file is found damaged and moved aside: the person's choices went with it, whatever is saved
// first. In that start both count as off, but not as switched off (nothing follows from them); they are
// stored as off, so the starts after find them switched off until the person switches them on.
TEST(SettingsTest, ChoicesLostWithADamagedDefaultsFileCountAsOffAndAreStoredAsOff) {
    const TestEnvironment environment;
    // Bytes that do not form a defaults file.
    writeFileBytes(environment.userDefaultsFile(), "damaged");
    const LogCapture log;
    // Setting the store file makes the defaults read the damaged file.
    UserDefaults::setStandardStoreFile(environment.userDefaultsFile());
    // uuid stores a new id and so saves the defaults. In this start the choices must still read as
    // off but not as switched off.
    Settings::uuid();
    EXPECT_FALSE(Settings::isAnonymousDataEnabled());
    EXPECT_FALSE(Settings::isAnonymousDataSwitchedOff());
    EXPECT_FALSE(Settings::isSearchHistoryEnabled());
    EXPECT_FALSE(Settings::isSearchHistorySwitchedOff());

    // Setting the store file again stands for the next start: now both choices read as switched
    // off.
    UserDefaults::setStandardStoreFile(environment.userDefaultsFile());
    EXPECT_TRUE(Settings::isAnonymousDataSwitchedOff());
    EXPECT_TRUE(Settings::isSearchHistorySwitchedOff());
    // Switching one choice back on changes only that one; search history stays off.
    UserDefaults::standard().setBool(QStringLiteral("AnonymousDataEnabled"), true);
    ASSERT_TRUE(UserDefaults::standard().synchronize());
    UserDefaults::setStandardStoreFile(environment.userDefaultsFile());
    EXPECT_TRUE(Settings::isAnonymousDataEnabled());
    EXPECT_FALSE(Settings::isSearchHistoryEnabled());
}

// key and stored give what to write to the defaults (invalid writes nothing), read is the flag
// reader, and expected is what it must return.
struct SettingCase {
    const char* key;
    std::function<bool()> read;
    QVariant stored;
    bool expected;
};

class SettingsFlagTest : public testing::TestWithParam<SettingCase> {
protected:
    TestEnvironment m_environment;
};

TEST_P(SettingsFlagTest, AbsentMeansOn) {
    // Set on the defaults without a synchronize; the reader is expected to see it anyway.
    if (GetParam().stored.isValid())
        UserDefaults::standard().setObject(QString::fromLatin1(GetParam().key), GetParam().stored);
    EXPECT_EQ(GetParam().read(), GetParam().expected);
}

// An absent value reads as true; only a stored false turns a flag off.
INSTANTIATE_TEST_SUITE_P(
    Flags, SettingsFlagTest,
    testing::Values(SettingCase{"SearchHistoryEnabled", &Settings::isSearchHistoryEnabled, QVariant(), true},
                    SettingCase{"SearchHistoryEnabled", &Settings::isSearchHistoryEnabled, false, false},
                    SettingCase{"SearchHistoryEnabled", &Settings::isSearchHistoryEnabled, true, true},
                    SettingCase{"AnonymousDataEnabled", &Settings::isAnonymousDataEnabled, QVariant(), true},
                    SettingCase{"AnonymousDataEnabled", &Settings::isAnonymousDataEnabled, false, false}));

// An idiom and system version to set on the device, and the four answers Is must give for them.
struct DeviceCase {
    ui::Idiom idiom;
    const char* systemVersion;
    bool iPad;
    bool iPhone;
    bool version6;
    bool version7;
};

class IsTest : public testing::TestWithParam<DeviceCase> {
protected:
    DeviceScope m_deviceScope;
};

TEST_P(IsTest, ReadsTheDevice) {
    ui::Device::current().setIdiom(GetParam().idiom);
    ui::Device::current().setSystemVersion(QString::fromLatin1(GetParam().systemVersion));
    EXPECT_EQ(Is::iPad(), GetParam().iPad);
    EXPECT_EQ(Is::iPhone(), GetParam().iPhone);
    EXPECT_EQ(Is::version6OrHigher(), GetParam().version6);
    EXPECT_EQ(Is::version7OrHigher(), GetParam().version7);
}

// An unspecified idiom counts as a phone, not a pad. 6.1.3 passes the 6 check and fails the 7
// check, and 7.0 passes both. 10.0 also passes both, so versions are not compared as text.
INSTANTIATE_TEST_SUITE_P(Devices, IsTest,
                         testing::Values(DeviceCase{ui::Idiom::Phone, "7.1", false, true, true, true},
                                         DeviceCase{ui::Idiom::Pad, "6.1.3", true, false, true, false},
                                         DeviceCase{ui::Idiom::Unspecified, "10.0", false, true, true, true},
                                         DeviceCase{ui::Idiom::Phone, "5.1", false, true, false, false},
                                         DeviceCase{ui::Idiom::Phone, "7.0", false, true, true, true}));
