#pragma once

// The app started as main() starts it, on a phone or a tablet, against the stand-in service in
// this process: its own Documents folder and bundle (pointed at the service), a fixed position in
// Oslo, a manual clock, the app's settings page, and measurement reports, the social network's
// activations, opened addresses and usage events recorded.
// Taps and keys go through the screen layer. For programs that link Qt6::Test, which presses the keys.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include "app/AppDelegate.h"
#include "app/alerts/AlertView.h"
#include "app/lists/BaseCellScrollView.h"
#include "app/lists/PullUpdateHelper.h"
#include "app/menu/BaseMainMenuController.h"
#include "app/menu/MainMenuGridCell.h"
#include "app/menu/MainMenuGridView.h"
#include "app/search/BaseSearchController.h"
#include "app/search/ResultTypeSelectionView.h"
#include "client/history/SearchHistoryFacade.h"
#include "client/location/LocationManager.h"
#include "client/logging/ClientEventWriter.h"
#include "client/logging/SharedClientLogger.h"
#include "devserver/DevServer.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/Strings.h"
#include "platform/kits/AdSpace.h"
#include "platform/kits/AudienceMeasurement.h"
#include "platform/kits/RecordingAdSource.h"
#include "platform/kits/RecordingMeasurementDelivery.h"
#include "platform/kits/RecordingActivationDelivery.h"
#include "platform/kits/SocialNetworkKit.h"
#include "platform/location/Authorization.h"
#include "platform/location/ManualPositionSource.h"
#include "platform/mapkit/ReverseGeocoder.h"
#include "platform/mapkit/RoutePlanner.h"
#include "platform/mapkit/TileUrlTemplate.h"
#include "platform/settings/AppSettingsPage.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/UrlOpener.h"
#include "platform/ui/Window.h"

#include "support/DeviceScope.h"
#include "support/EventLoop.h"
#include "support/MouseClick.h"
#include "support/TestEnvironment.h"

// Keeps every usage event the shared logger writes. The shared logger lives until the process
// ends, so one recorder is attached once and never destroyed.
class UsageEventRecorder final : public ClientEventWriter {
public:
    static UsageEventRecorder& attached() {
        static UsageEventRecorder* const recorder = [] {
            auto* made = new UsageEventRecorder;
            SharedClientLogger::sharedLogger().log().addWriter(made);
            return made;
        }();
        return *recorder;
    }
    void writeEvent(const ClientEvent& event) override {
        events.append(event.type + (event.data.isEmpty() ? QString() : QLatin1Char(' ') + event.data));
    }
    void setEnabled(bool /*enabled*/) override {}

    QStringList events;
};

class RunningApp {
public:
    static inline const QGeoCoordinate kOslo{59.9139, 10.7522};

    // Launches at once unless told to wait, so a test can prepare the pasteboard or the history.
    explicit RunningApp(ui::Idiom idiom = ui::Idiom::Phone, bool launchNow = true)
        : m_device(QStringLiteral("8.0"), idiom) {
        EXPECT_TRUE(server.listen(0));
        m_environment.useBundleWithConstants({{QStringLiteral("BaseURL"), server.baseUrl().toString()}});
        location::Authorization::setStatus(location::AuthorizedWhenInUse);
        LocationManager::setSharedLocationManager(&m_locationManager);
        kits::AudienceMeasurement::setDelivery(&measurement);
        kits::AdSpace::setSource(&ads);
        kits::SocialNetworkKit::setDelivery(&activations);
        ui::Application::shared().setUrlOpener(&opener);
        ui::Application::shared().setSettingsPage(&settingsPage);
        ui::Application::shared().setPasteboardString(QString());
        SharedClientLogger::setEnabled(true);
        // The shared logger outlives each app: every app starts with fresh "show" contexts.
        SharedClientLogger::resetContext(QStringLiteral("ctx-search"));
        SharedClientLogger::resetContext(QStringLiteral("ctx-details"));
        events.events.clear();
        // So does the search history: every app starts with none.
        SearchHistoryFacade::sharedHistory().clear();
        if (launchNow)
            launch();
    }
    ~RunningApp() {
        for (ui::DialogView* dialog : ui::DialogView::shownDialogs())
            dialog->dismiss(false);
        processEventsUntil([] { return !ui::Application::shared().isNetworkActivityIndicatorVisible(); });
        // The shared logger outlives this app: its pending write must not wait on this app's clock.
        SharedClientLogger::sharedLogger().eventCache().persist();
        ui::Application::shared().setUrlOpener(nullptr);
        ui::Application::shared().setSettingsPage(nullptr);
        kits::AudienceMeasurement::setDelivery(nullptr);
        kits::AdSpace::setSource(nullptr);
        kits::SocialNetworkKit::setDelivery(nullptr);
        LocationManager::setSharedLocationManager(nullptr);
        location::Authorization::reset();
    }
    Q_DISABLE_COPY_MOVE(RunningApp)

    // Maps made from now on take their tiles, routes and the names of route ends from this app's
    // service too; otherwise they ask the bundle's address, where no test serves them.
    void serveMapServices() {
        const QString base = server.baseUrl().toString();
        m_environment.useBundleWithConstants(
            {{QString(mapkit::TileUrlTemplate::kConstantsKey),
              base + "tiles/{source}/{style}/{z}/{x}/{y}.png"},
             {QString(mapkit::RoutePlanner::kConstantsKey), base + "maps/route?from={from}&to={to}"},
             {QString(mapkit::ReverseGeocoder::kConstantsKey),
              base + "maps/reversegeocode?position={position}"}});
    }

    void launch() {
        delegate.didFinishLaunching();
        deliverPosition();
        settle();
    }
    // The device reports the fixed position, as it does soon after a screen starts location
    // updates; false when nothing is asking for the position.
    bool deliverPosition() { return m_positions.source.deliver(kOslo); }

    // Runs the event loop and the clock until the condition holds; false when it never did.
    bool waitFor(const std::function<bool()>& condition) {
        return processEventsUntil([&] {
            // Time stands still while an exchange is in flight: a reply that a loaded machine
            // delivers late must not meet the app's time-outs first.
            if (!ui::Application::shared().isNetworkActivityIndicatorVisible())
                clock.advance(50);
            return condition();
        });
    }
    // Waits until no request shows and the usage-event upload has ended: the logger skips a send
    // while an upload is in flight, and an upload ends only once its reply has been handled.
    static bool waitForExchangesAndUploadToEnd() {
        return processEventsUntil([] {
            return !ui::Application::shared().isNetworkActivityIndicatorVisible() &&
                   !SharedClientLogger::sharedLogger().networkWriter().hasUploadInFlight();
        });
    }
    // Lets running animations, delayed calls and exchanges end.
    void settle() {
        for (int step = 0; step < 20; ++step) {
            clock.advance(100);
            QCoreApplication::processEvents();
        }
    }

    const TestEnvironment& environment() const { return m_environment; }
    ui::Window* window() const { return delegate.window(); }
    ui::ViewController* front() const { return delegate.frontMostController(); }
    template <typename Screen> Screen* frontAs() const { return qobject_cast<Screen*>(front()); }

    void tap(ui::View* view) {
        ui::TouchRouter::shared().tap(window(), view->convertRect(view->bounds(), nullptr).center());
        settle();
    }
    // A click of the mouse on the view, in the app's window or the settings page, delivered to the
    // window as the desktop delivers it, so that the keyboard focus follows it as it does there
    // (tap() goes round that).
    void click(ui::View* view) {
        clickOn(view);
        settle();
    }
    // A tap on the app's settings page, a window of its own.
    void tapInSettingsPage(ui::View* view) {
        ui::TouchRouter::shared().tap(&settingsPage, view->convertRect(view->bounds(), nullptr).center());
        settle();
    }
    // A key pressed in the settings page.
    void pressInSettingsPage(Qt::Key key, const QString& text = QString()) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(settingsPage.windowHandle(), &event);
        settle();
    }
    // Taps the refusal's "Settings" and, in the settings page it opens, the setting's switch, off
    // till then; whether the switch went on.
    bool switchOnFromRefusal(AlertView* refused, ui::Switch* setting) {
        if (!refused || refused->buttonTitleAtIndex(0) != foundation::Strings::localized("Settings"))
            return false;
        tap(refused->buttonAtIndex(0));
        if (!settingsPage.isVisible() || setting->isOn())
            return false;
        tapInSettingsPage(setting);
        return setting->isOn();
    }
    void type(ui::TextField* field, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field->lineEdit(), &press);
        }
    }
    BaseMainMenuController* menu() const {
        return qobject_cast<BaseMainMenuController*>(delegate.controllerStack().first());
    }
    // The main menu's grid cell with that title; nullptr when the menu offers none.
    MainMenuGridCell* gridCellTitled(const QString& title) const {
        for (ui::View* view : menu()->gridView()->subviews()) {
            auto* cell = qobject_cast<MainMenuGridCell*>(view);
            if (cell && cell->titleLabel()->text() == title)
                return cell;
        }
        return nullptr;
    }
    // Back on the main menu with nothing shown over it, an empty field and no editing, so the next
    // tap reaches the grid; the screens that went are deleted as the running event loop would.
    void backToMenu() {
        for (ui::DialogView* dialog : ui::DialogView::shownDialogs())
            dialog->dismiss(false);
        delegate.navCon()->popToRootViewController(false);
        menu()->inputField()->setText(QString());
        settle();
        window()->endEditing(true);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Types the query into the main menu's field and searches it.
    // Whether the search screen shows its current list, the results being in.
    static bool showsResults(const BaseSearchController* search) {
        return search->currentResultList() && search->resultScrollView() == search->currentResultList();
    }
    // The search screen on top, once it shows its results.
    template <typename Screen = BaseSearchController> Screen* waitForResults() {
        auto* search = frontAs<Screen>();
        EXPECT_NE(search, nullptr);
        if (search) {
            EXPECT_TRUE(waitFor([search] { return showsResults(search); }));
            settle();
        }
        return search;
    }
    // Taps the result type's segment (ResultTypeSelectionView's kPersons, kCompanies, ...).
    void selectList(BaseSearchController* search, int list) {
        ui::SegmentedControl* control = search->resultTypeView()->resultTypeSegmentedControl();
        ui::TouchRouter::shared().tap(
            window(), control->convertPoint(control->segmentRects().value(list).center(), nullptr));
        settle();
    }
    // The list's first row of that kind; nullptr when it has none.
    template <typename Cell> static Cell* firstRow(BaseCellScrollView* list) {
        for (ui::View* view : list->scrollContentView()->subviews()) {
            if (auto* cell = qobject_cast<Cell*>(view))
                return cell;
        }
        return nullptr;
    }
    void searchFromMenu(const QString& query) {
        tap(menu()->inputField());
        type(menu()->inputField(), query);
        pressReturn(menu()->inputField());
    }
    // A key pressed as a person presses it, handed over as the window system hands it: the window's
    // shortcuts first, then the window, which hands it to what has the keyboard.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyPress(window()->windowHandle(), key, modifiers);
        settle();
    }
    // Types the text a key at a time wherever the keyboard is.
    void typeKeys(const QString& text) {
        for (const QChar c : text) {
            QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(window()->windowHandle(), &event);
        }
    }
    void pressReturn(ui::TextField* field) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(field->lineEdit(), &press);
        settle();
    }
    // Drags the list up (or down), as a user flicks through it, until it has loaded the next (or
    // previous) page: done tells when that has happened.
    bool pull(BaseCellScrollView* list, bool toNextPage, const std::function<bool()>& done) {
        const QRectF area = list->convertRect(list->bounds(), nullptr);
        const QPointF low(area.center().x(), area.bottom() - 10);
        const QPointF high(area.center().x(), area.top() + 10);
        for (int drag = 0; drag < 20 && !done(); ++drag) {
            ui::TouchRouter::shared().drag(window(), toNextPage ? low : high, toNextPage ? high : low, 8);
            waitFor([list] { return list->pullUpdateHelper()->updatingPosition() == PullPosition::NONE; });
            settle();
        }
        return done();
    }
    // Turns the mouse wheel over the view by notches (positive: up, towards the top), delivered
    // to the window as the desktop delivers it.
    void wheel(ui::View* over, int notches) {
        const QPointF point = over->convertRect(over->bounds(), nullptr).center();
        QWheelEvent turn(point, window()->mapToGlobal(point), QPoint(), QPoint(0, notches * 120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // notify() keeps the event spontaneous, so that it goes up from the view under the
        // pointer to the first one that takes it; sendEvent() would not.
        QSpontaneKeyEvent::setSpontaneous(&turn);
        QCoreApplication::instance()->notify(window()->windowHandle(), &turn);
        settle();
    }
    // The one dialog on screen, as an alert of that kind; nullptr when none or more show.
    template <typename Alert = AlertView> static Alert* shownAlert() {
        const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
        return shown.size() == 1 ? qobject_cast<Alert*>(shown.first()) : nullptr;
    }
    // The usage events of one type, with their data.
    QStringList eventsOfType(const QString& type) const {
        QStringList found;
        for (const QString& event : events.events) {
            if (event == type || event.startsWith(type + QLatin1Char(' ')))
                found.append(event);
        }
        return found;
    }

private:
    TestEnvironment m_environment;
    DeviceScope m_device;
    location::ManualPositionSourceScope m_positions;

public:
    foundation::ManualClockScope clockScope;
    foundation::ManualClock& clock = clockScope.clock;
    devserver::DevServer server;

private:
    LocationManager m_locationManager;

public:
    kits::RecordingMeasurementDelivery measurement;
    kits::RecordingAdSource ads;
    kits::RecordingActivationDelivery activations;
    ui::RecordingUrlOpener opener{{QStringLiteral("http"), QStringLiteral("https")}};
    // The app's page in the system settings, as main() installs it.
    settings::AppSettingsPage settingsPage;
    UsageEventRecorder& events = UsageEventRecorder::attached();
    AppDelegate delegate;
};
