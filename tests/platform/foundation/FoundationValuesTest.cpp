#include <gtest/gtest.h>

#include "platform/foundation/Error.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "support/TestEnvironment.h"

using namespace foundation;

TEST(UserDefaultsTest, ValuesOfEveryKindSurviveAReopen) {
    TestEnvironment env;
    const QString file = env.path(QStringLiteral("prefs.ini"));
    {
        UserDefaults defaults(file);
        defaults.setString(QStringLiteral("text"), QStringLiteral("Ålesund"));
        defaults.setBool(QStringLiteral("flag"), false);
        defaults.setInteger(QStringLiteral("counter"), 4294967297);
        defaults.setData(QStringLiteral("bytes"), QByteArray("\x00\xff", 2));
        defaults.setString(QStringLiteral("removed"), QStringLiteral("x"));
        defaults.remove(QStringLiteral("removed"));
        defaults.synchronize();
    }
    UserDefaults reopened(file);
    EXPECT_EQ(reopened.string(QStringLiteral("text")), QStringLiteral("Ålesund"));
    EXPECT_TRUE(reopened.hasValue(QStringLiteral("flag")));
    EXPECT_FALSE(reopened.boolValue(QStringLiteral("flag")));
    EXPECT_EQ(reopened.integer(QStringLiteral("counter")), 4294967297);
    EXPECT_EQ(reopened.data(QStringLiteral("bytes")), QByteArray("\x00\xff", 2));
    EXPECT_FALSE(reopened.hasValue(QStringLiteral("removed")));
    EXPECT_FALSE(reopened.hasValue(QStringLiteral("never")));
}

TEST(ErrorTest, DescriptionIsTheEntryOrADefaultNamingDomainAndCode) {
    EXPECT_EQ(Error::withDescription(QStringLiteral("D"), 7, QStringLiteral("Broken")).localizedDescription(),
              QStringLiteral("Broken"));
    const Error bare = Error::withDescription(QStringLiteral("HttpErrorDomain"), 1001, QString());
    EXPECT_TRUE(bare.userInfo().isEmpty());
    EXPECT_FALSE(bare.hasDescription());
    EXPECT_TRUE(bare.localizedDescription().contains(QStringLiteral("HttpErrorDomain")));
    EXPECT_TRUE(bare.localizedDescription().contains(QStringLiteral("1001")));
}

TEST(LogTest, ErrorLineNamesObjectFileAndLine) {
    int object = 0;
    const QString line =
        Log::errorLine(&object, "/src/client/ResponseHandler.cpp", 42, QStringLiteral("boom"));
    EXPECT_EQ(line, QStringLiteral("<0x%1 ResponseHandler.cpp:(42)> boom").arg(quintptr(&object), 0, 16));
}

TEST(StringsTest, KnownKeysHaveTextsAndMissingKeysGiveEmpty) {
    EXPECT_FALSE(Strings::localized(QStringLiteral("ErrorConnectionTimedOutKey")).isEmpty());
    const QString missing = Strings::localized(QStringLiteral("NoSuchKey"));
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_FALSE(missing.isNull());
}
