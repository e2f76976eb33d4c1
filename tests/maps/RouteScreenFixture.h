#pragma once

// A route screen's world: the stand-in service, a manual clock, a recording screen saver and a
// shown navigation stack with a plain screen at its root, on a device of the given idiom.

#include "../app/AlertTest.h"
#include "StandInService.h"
#include "support/DeviceScope.h"
#include "support/EventLoop.h"

#include "app/BaseController.h"
#include "maps/DirectionsController.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenSaver.h"
#include "platform/ui/TouchRouter.h"

// Advokat Hansen's street address in the sample directory, some 18 km from the own position.
inline const DirectionsPoint kCompany(QGeoCoordinate(59.904205, 10.499997),
                                      QStringLiteral("Hansenløkka 99, 1352 Kolsås"));

inline QString localized(const char* key) {
    return foundation::Strings::localized(QString::fromLatin1(key));
}

class RouteScreenFixture : public AlertTest {
protected:
    explicit RouteScreenFixture(ui::Idiom idiom, const QSizeF& screen)
        : m_device(QStringLiteral("7.0"), idiom) {
        ui::Device::current().setScreenSize(screen);
        ui::Application::shared().setScreenSaver(&screenSaver);
        navigation.view()->setFrame(QRectF(QPointF(0, 0), screen));
        navigation.beginAppearanceTransition(true, false);
        navigation.endAppearanceTransition();
    }
    ~RouteScreenFixture() override {
        ui::Application::shared().setIdleTimerDisabled(false);
        ui::Application::shared().setScreenSaver(nullptr);
    }

    template <typename Screen> Screen* open(const std::optional<DirectionsPoint>& start) {
        auto* screen =
            qobject_cast<Screen*>(DirectionsController::directionsControllerWithDestination(kCompany, start));
        navigation.pushViewController(screen, false);
        return screen;
    }
    // Waits until the screen's plan and the name of its geocoded end have come back.
    bool waitForRoute(DirectionsController* screen, int routes = 1) {
        return processEventsUntil([&] {
                   return service.routeQueries().size() >= routes &&
                          screen->manager()->routePlanner()->notPlanning() && !screen->progressAlert() &&
                          service.server.requestCount("/maps/reversegeocode") >= routes;
               }) &&
               processEventsUntil([&] { return reverseGeocodeAnswered(screen); });
    }
    static bool reverseGeocodeAnswered(DirectionsController* screen) {
        const auto& planner = *screen->manager()->routePlanner();
        const auto& start = planner.start();
        const auto& end = planner.end();
        return start && end && !start->title().isEmpty() && !end->title().isEmpty();
    }
    // A tap at a point of the view, routed from the top of the view tree.
    static void tapAt(ui::View* view, const QPointF& point) {
        ui::TouchRouter::shared().tap(view, view->convertPoint(point, nullptr));
    }
    static void tap(ui::View* view) { tapAt(view, view->bounds().center()); }
    QStringList stack() const {
        QStringList names;
        for (ui::ViewController* controller : navigation.viewControllers())
            names.append(QString::fromLatin1(controller->metaObject()->className()));
        return names;
    }

private:
    DeviceScope m_device;

protected:
    StandInService service;
    foundation::ManualClockScope clock;
    ui::RecordingScreenSaver screenSaver;
    BaseController* root = new BaseController;
    ui::NavigationController navigation{root};
};
