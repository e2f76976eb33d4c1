/*
 * Tests the helpers that log a client event for an entry id and then either hand a URL to the
 * application or push a screen. A recorder attached once to the shared logger collects events, and
 * a recording URL opener installed for each test collects opened URLs for the schemes it lists.
 * Parameterized suites cross each action with several ids to show that logging depends on the id
 * while the hand-off does not. Other suites trace phone numbers to their tel:/sms: form and logo
 * web addresses to their completed form. The push tests launch the app and inspect the front-most
 * controller.
 */
#include <gtest/gtest.h>

#include "client/logging/ClientEventWriter.h"
#include "client/logging/SharedClientLogger.h"
#include "client/model/Logo.h"
#include "client/model/PersonEntry.h"
#include "details/contacts/SaveContactController.h"
#include "details/actions/ClientEventUtils.h"
#include "client/model/StreetAddress.h"
#include "maps/DirectionsController.h"
#include "maps/MapPhoneController.h"
#include "platform/ui/Application.h"
#include "support/TestEnvironment.h"
#include "../LaunchedApp.h"

namespace {

// Keeps every event the shared logger writes. The shared logger lives until the process ends,
// so one recorder is attached once and never destroyed.
class EventRecorder final : public ClientEventWriter {
public:
    // The function-local static runs its initializer once, even across tests. The heap object is
    // never freed, so the pointer the logger holds stays valid until the process ends.
    static EventRecorder& attached() {
        static EventRecorder* const recorder = [] {
            auto* made = new EventRecorder;
            SharedClientLogger::sharedLogger().log().addWriter(made);
            return made;
        }();
        return *recorder;
    }

    // Appends every event without filtering; the tests read type and data from it.
    void writeEvent(const ClientEvent& event) override { events.append(event); }
    // Ignores the switch, so the recorder keeps collecting whatever the logger passes on.
    void setEnabled(bool /*enabled*/) override {}

    QList<ClientEvent> events;
};

class ClientEventUtilsTest : public testing::Test {
protected:
    // The recorder is shared by every test, so its events are cleared here. The logger is enabled
    // so that events are written at all.
    void SetUp() override {
        ui::Application::shared().setUrlOpener(&m_opener);
        SharedClientLogger::setEnabled(true);
        m_recorder.events.clear();
    }
    // Removes the opener before the fixture, and the opener with it, is destroyed.
    void TearDown() override { ui::Application::shared().setUrlOpener(nullptr); }

    // Flattens each event to "type data", for example "call C123".
    QStringList loggedEvents() const {
        QStringList logged;
        for (const ClientEvent& event : m_recorder.events)
            logged.append(event.type + QLatin1Char(' ') + event.data);
        return logged;
    }

    TestEnvironment m_environment;
    // Only these schemes are recorded as opened. The homepage and logo tests rely on other schemes
    // staying out.
    ui::RecordingUrlOpener m_opener{{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("tel"),
                                     QStringLiteral("sms"), QStringLiteral("mailto")}};
    // The first fixture built attaches the recorder; later ones get the same object.
    EventRecorder& m_recorder = EventRecorder::attached();
};

struct ActionCase {
    const char* name;
    void (*perform)(const QString& entryId);
    const char* eventType;
    const char* openedUrl;
};

// Each action pairs its call with the event type and the URL expected for it. For example, "22 33
// 44 55" becomes "tel:+4722334455".
const ActionCase kActions[] = {
    {"call", [](const QString& id) { ClientEventUtils::callNumber(QStringLiteral("22 33 44 55"), id); },
     "call", "tel:+4722334455"},
    {"textMessage",
     [](const QString& id) { ClientEventUtils::textMessageTo(QStringLiteral("91234567"), id); }, "msg",
     "sms:+4791234567"},
    {"email", [](const QString& id) { ClientEventUtils::sendEmail(QStringLiteral("post@firma.no"), id); },
     "mail", "mailto:post@firma.no"},
    {"homepage",
     [](const QString& id) { ClientEventUtils::openUrl(QStringLiteral("https://firma.no/om"), id); },
     "homepage", "https://firma.no/om"},
};

struct GuardCase {
    const char* name;
    QString entryId;
    bool logged;
};

// A null or empty id logs nothing. A single blank is not empty and is logged, so the check is on
// emptiness, not on trimmed content.
const GuardCase kGuards[] = {
    {"nil", QString(), false},
    {"empty", QStringLiteral(""), false},
    {"blank", QStringLiteral(" "), true},
    {"id", QStringLiteral("C123"), true},
};

class LoggingGuardTest : public ClientEventUtilsTest,
                         public testing::WithParamInterface<std::tuple<ActionCase, GuardCase>> {};

} // namespace

TEST_P(LoggingGuardTest, LogsOnlyForANonEmptyIdAndActsEitherWay) {
    const auto& [action, guard] = GetParam();

    // Every combination must still open the URL exactly once; only the event depends on the id.
    action.perform(guard.entryId);

    const QStringList expectedEvents =
        guard.logged ? QStringList{QString::fromLatin1(action.eventType) + QLatin1Char(' ') + guard.entryId}
                     : QStringList();
    EXPECT_EQ(loggedEvents(), expectedEvents);
    EXPECT_EQ(m_opener.opened(), QList<QUrl>{QUrl(QString::fromLatin1(action.openedUrl))});
}

// Names the generated tests "<action>_<guard>", for example "call_nil".
INSTANTIATE_TEST_SUITE_P(Actions, LoggingGuardTest,
                         testing::Combine(testing::ValuesIn(kActions), testing::ValuesIn(kGuards)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

namespace {

struct DialCase {
    const char* written;
    const char* dialled; // empty: nothing is handed over
};

class DialFormTest : public ClientEventUtilsTest, public testing::WithParamInterface<DialCase> {};

} // namespace

// An empty id keeps logging out of the way. Both calls must produce the same digits, and an empty
// expected form means neither call opens anything.
TEST_P(DialFormTest, CallsAndTextsHandOverTheSameForm) {
    ClientEventUtils::callNumber(QString::fromUtf8(GetParam().written), QString());
    ClientEventUtils::textMessageTo(QString::fromUtf8(GetParam().written), QString());

    const QString dialled = QString::fromLatin1(GetParam().dialled);
    EXPECT_EQ(m_opener.opened(), dialled.isEmpty() ? QList<QUrl>()
                                                   : QList<QUrl>({QUrl(QStringLiteral("tel:") + dialled),
                                                                  QUrl(QStringLiteral("sms:") + dialled)}));
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, DialFormTest,
    testing::Values(DialCase{"22 33 44 55", "+4722334455"}, DialCase{"+47 91 23 45 67", "+4791234567"},
                    DialCase{"+46 8 123 456", "+468123456"}, DialCase{"0044 20 7946 0000", "+442079460000"},
                    // A short number stands as it is: with a country code
                    // in front it would be another number.
                    DialCase{"5775", "5775"}, DialCase{"1 13", "113"}, DialCase{"+47 5775", "+475775"},
                    // Only digits and a leading "+" reach tel:.
                    DialCase{"22.33.44.55", "+4722334455"}, DialCase{"22 33 44 55#1", "+4722334455"},
                    DialCase{"22 33 44 55, 12", "+4722334455"}, DialCase{"+47 22/33 44 55", "+4722334455"},
                    DialCase{"*22 33 44 55 (sentralbord)", "+4722334455"},
                    DialCase{"Tlf 22 33 44 55", "+4722334455"}, DialCase{"ukjent", ""}, DialCase{"+", ""}));

// The event is logged for the id even when the address is of another scheme or empty; only the
// opening is withheld.
TEST_F(ClientEventUtilsTest, HomepageOfAnotherSchemeIsLoggedButNotOpened) {
    ClientEventUtils::openUrl(QStringLiteral("javascript:alert(1)"), QStringLiteral("C1"));
    ClientEventUtils::openUrl(QString(), QStringLiteral("C1"));

    EXPECT_EQ(loggedEvents(), (QStringList{QStringLiteral("homepage C1"), QStringLiteral("homepage C1")}));
    EXPECT_TRUE(m_opener.opened().isEmpty());
}

TEST_F(ClientEventUtilsTest, LogoWithoutWebAddressHasNoAction) {
    // With no web address the helper returns an empty action, so a logo view has nothing to call.
    EXPECT_FALSE(
        ClientEventUtils::makeLogoViewAction(Logo{QStringLiteral("C1"), QStringLiteral("img"), QString()}));
}

namespace {

struct LogoCase {
    const char* webAddress;
    const char* opened; // nullptr: nothing opens
};

class LogoActionTest : public ClientEventUtilsTest, public testing::WithParamInterface<LogoCase> {};

} // namespace

TEST_P(LogoActionTest, LogsTheCompanyAndOpensTheCompletedAddress) {
    ClientEventUtils::LogoAction action;
    {
        const Logo logo{QStringLiteral("C9"), QString(), QString::fromLatin1(GetParam().webAddress)};
        action = ClientEventUtils::makeLogoViewAction(logo);
    }
    ASSERT_TRUE(action);

    action();

    EXPECT_EQ(loggedEvents(), QStringList{QStringLiteral("logo C9")});
    const char* opened = GetParam().opened;
    EXPECT_EQ(m_opener.opened(), opened ? QList<QUrl>{QUrl(QString::fromLatin1(opened))} : QList<QUrl>());
}

INSTANTIATE_TEST_SUITE_P(Addresses, LogoActionTest,
                         testing::Values(LogoCase{"www.x.no/a", "http://www.x.no/a"},
                                         LogoCase{"http://www.x.no/a", "http://www.x.no/a"},
                                         LogoCase{"https://www.x.no/a", "https://www.x.no/a"},
                                         LogoCase{"HTTP://X.NO/a", "http://x.no/a"},
                                         LogoCase{"httpfabrikken.no", "http://httpfabrikken.no"},
                                         LogoCase{"www.x.no:8080/a", "http://www.x.no:8080/a"},
                                         // An address of another scheme is no web page.
                                         LogoCase{"mailto:post@x.no", nullptr},
                                         LogoCase{"ftp://x.no/a", nullptr}));

// No fixture here. The app is launched so there is a front-most controller, and the shared
// recorder is cleared by hand.
TEST(ClientEventUtilsPushTest, SavingLogsAndPushesTheSaveContactScreenForTheEntry) {
    LaunchedApp app;
    SharedClientLogger::setEnabled(true);
    EventRecorder& recorder = EventRecorder::attached();
    recorder.events.clear();
    auto entry = std::make_shared<PersonEntry>();
    entry->name = QStringLiteral("Kari Nordmann");

    ClientEventUtils::pushSaveContactControllerWithEntry(entry, QStringLiteral("P1"));

    EXPECT_NE(dynamic_cast<SaveContactController*>(app.delegate.frontMostController()), nullptr);
    ASSERT_EQ(recorder.events.size(), 1);
    EXPECT_EQ(recorder.events[0].type, QStringLiteral("save"));
    EXPECT_EQ(recorder.events[0].data, QStringLiteral("P1"));
}

TEST(ClientEventUtilsPushTest, TheMapActionLogsAndPushesTheMapOfThePinOrOfTheOwnPosition) {
    LaunchedApp app;
    SharedClientLogger::setEnabled(true);
    EventRecorder& recorder = EventRecorder::attached();
    recorder.events.clear();
    const MapEntry pin(QStringLiteral("Advokat Hansen"), QStringLiteral("Hansenløkka 99, 1352 Kolsås"),
                       QGeoCoordinate(59.904205, 10.499997), nullptr);

    // With a pin, the pushed map shows that entry, and mapId() identifies it.
    ClientEventUtils::pushMapControllerWithEntry(pin, QStringLiteral("C1"));
    auto* map = dynamic_cast<MapPhoneController*>(app.delegate.frontMostController());
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->entry());
    EXPECT_EQ(map->entry()->mapId(), pin.mapId());

    // nullopt pushes a map of the own position with no entry. The empty id logs nothing, so only
    // the first call's event is recorded.
    ClientEventUtils::pushMapControllerWithEntry(std::nullopt, QString());
    map = dynamic_cast<MapPhoneController*>(app.delegate.frontMostController());
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->entry());
    ASSERT_EQ(recorder.events.size(), 1);
    EXPECT_EQ(recorder.events[0].type + ' ' + recorder.events[0].data, QStringLiteral("map C1"));
}

TEST(ClientEventUtilsPushTest, TheRouteActionLogsAndPushesTheRouteFromTheOwnPositionToTheAddress) {
    LaunchedApp app;
    SharedClientLogger::setEnabled(true);
    EventRecorder& recorder = EventRecorder::attached();
    recorder.events.clear();
    StreetAddress address;
    address.displayValue = QStringLiteral("Hansenløkka 99, 1352 Kolsås");
    address.coordinate = QGeoCoordinate(59.904205, 10.499997);

    // The destination takes the address's display text and coordinate. An empty start means the
    // route begins at the own position.
    ClientEventUtils::pushDirectionControllerWith(address, QStringLiteral("C1"));

    auto* route = dynamic_cast<DirectionsController*>(app.delegate.frontMostController());
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->destination().name(), address.displayValue);
    EXPECT_EQ(route->destination().coordinate(), address.coordinate);
    EXPECT_FALSE(route->start());
    ASSERT_EQ(recorder.events.size(), 1);
    EXPECT_EQ(recorder.events[0].type + ' ' + recorder.events[0].data, QStringLiteral("direction C1"));
}
