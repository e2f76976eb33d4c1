/*
 * Checks which navigation apps NavigationManager offers for a given set of openable URL schemes,
 * and what one launch logs and opens for each app. The fixture's log decides which schemes count
 * as openable and collects the event and open entries, so each test sets the schemes first. Where
 * a test makes several calls, it clears the entries before each one so that only that call's
 * output is compared.
 */
#include <gtest/gtest.h>

#include "../details/HandOffLog.h"
#include "maps/NavigationManager.h"
#include "platform/foundation/Strings.h"
#include "support/TestEnvironment.h"

namespace {

// Both the offered list and the builtin launch case compare against this localized title, so the
// first test also checks that it is not empty.
const QString kBuiltinName = foundation::Strings::localized(QStringLiteral("EntryDetailsOpenNavBuiltinApp"));
// Reserved characters of URLs, a blank and a letter outside ASCII.
const QString kTrickyName = QStringLiteral("Bakke & Sønn=AS/1?x#y");
// The tricky name with each reserved character, the blank and the UTF-8 bytes of the non-ASCII
// letter percent-encoded; every app's launch URL must carry exactly this.
const QString kEncodedName = QStringLiteral("Bakke%20%26%20S%C3%B8nn%3DAS%2F1%3Fx%23y");

class NavigationManagerTest : public testing::Test {
protected:
    TestEnvironment m_environment;
    HandOffLog m_log;
};

struct InstalledCase {
    const char* name;
    QSet<QString> schemes;
    QStringList apps;
};

TEST_F(NavigationManagerTest, OffersTheAppsTheDeviceOpensInTableOrder) {
    // With "http" alone, Google Maps is still offered, and "maps" brings in the builtin app. The
    // result keeps TomTom, Navigon, Google Maps, builtin order whatever order the schemes come in.
    // Without "maps" there is no builtin entry.
    const InstalledCase cases[] = {
        {"onlyWeb", {"http"}, {NavigationManager::kGoogleMaps}},
        {"mapsApp", {"http", "maps"}, {kBuiltinName}},
        {"everything",
         {"http", "maps", "tomtomhome", "navigon", "comgooglemaps"},
         {NavigationManager::kTomTom, NavigationManager::kNavigon, NavigationManager::kGoogleMaps,
          kBuiltinName}},
        {"googleWithoutMapsApp",
         {"http", "comgooglemaps", "navigon"},
         {NavigationManager::kNavigon, NavigationManager::kGoogleMaps}},
    };
    for (const InstalledCase& installed : cases) {
        SCOPED_TRACE(installed.name);
        m_log.setSchemes(installed.schemes);
        EXPECT_EQ(NavigationManager::supportedNavigationSchemes(), installed.apps);
    }
    EXPECT_FALSE(kBuiltinName.isEmpty());
}

struct LaunchCase {
    QString app;
    QString url;
};

// Each app gets its launch text exactly as its maker spells it, each value encoded on its own.
TEST_F(NavigationManagerTest, EachValueIsEncodedOnItsOwnInTheLaunchUrl) {
    // Every scheme is openable, so each app in the cases is offered.
    m_log.setSchemes({"http", "maps", "tomtomhome", "navigon", "comgooglemaps"});
    const LaunchCase cases[] = {
        {NavigationManager::kTomTom,
         "tomtomhome://geo:action=navigateto&lat=59.915158&long=10.512521&name=" + kEncodedName},
        {NavigationManager::kNavigon, "navigon://coordinate/" + kEncodedName + "/10.512521/59.915158"},
        {NavigationManager::kGoogleMaps,
         "comgooglemaps://?saddr=&daddr=59.915158,10.512521%20(" + kEncodedName + ")"},
        {kBuiltinName, "maps:?daddr=59.915158,10.512521&q=" + kEncodedName + "&dirflg=d&traffic=1"},
    };
    for (const LaunchCase& launch : cases) {
        SCOPED_TRACE(launch.app.toStdString());
        // Cleared so the comparison below sees only this launch.
        m_log.entries.clear();
        NavigationManager::openNavigationWithLatitude("59.915158", "10.512521", kTrickyName, launch.app,
                                                      "5200003");
        // The event carrying the company id is logged before the URL is opened.
        EXPECT_EQ(m_log.entries, QStringList({"event external-navigation 5200003", "open " + launch.url}));
    }
}

TEST_F(NavigationManagerTest, AnUnknownAppOpensNothingButIsLoggedAndNoAppMeansBuiltin) {
    m_log.setSchemes({"http", "maps"});
    // An app name outside the table still logs the event but opens nothing.
    NavigationManager::openNavigationWithLatitude("59.9", "10.7", "Sted", "Ukjent", "3100001");
    EXPECT_EQ(m_log.entries, QStringList({"event external-navigation 3100001"}));

    m_log.entries.clear();
    // No app name falls back to the builtin maps URL; "Sted" needs no encoding.
    NavigationManager::openNavigationWithLatitude("59.9", "10.7", "Sted", QString(), "3100001");
    EXPECT_EQ(m_log.opened(), QStringList({"maps:?daddr=59.9,10.7&q=Sted&dirflg=d&traffic=1"}));
}

} // namespace
