#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "../details/DetailsPageRows.h"
#include "../details/LaunchedApp.h"
#include "ChosenSegment.h"
#include "StandInService.h"
#include "support/DeviceScope.h"
#include "support/EventLoop.h"

#include "app/search/SearchPhoneController.h"
#include "details/views/CompanyDetailsPhoneController.h"
#include "details/views/CompanyDetailsView.h"
#include "maps/DirectionsPhoneController.h"
#include "maps/MapPhoneController.h"
#include "maps/NamedValueContainerView.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/Strings.h"
#include "platform/mapkit/AnnotationLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/ScreenSaver.h"
#include "platform/ui/TouchRouter.h"

using foundation::Strings;

namespace {

// Elektro Hansen AS, the sample company 5200003, and its street address.
const QString kCompanyId = QStringLiteral("5200003");
const QString kCompanyStreet = QStringLiteral("Hansenløkka 47");
const QGeoCoordinate kCompanyPosition(59.915158, 10.512521);

// How far apart the lightest and the darkest grey inside the segment lie, its outline left out: a
// title that can be read stands out from the segment's ground.
int titleContrast(ui::SegmentedControl* control, int segment) {
    const QRect inside = control->convertRect(control->segmentRects().at(segment), nullptr)
                             .toAlignedRect()
                             .adjusted(3, 3, -3, -3);
    const QImage picture = control->window()->grab(inside).toImage();
    int lightest = 0;
    int darkest = 255;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            lightest = std::max(lightest, qGray(picture.pixel(x, y)));
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
        }
    }
    return lightest - darkest;
}

void expectEveryTitleReadable(ui::SegmentedControl* control) {
    ASSERT_NE(control, nullptr);
    for (int segment = 0; segment < control->numberOfSegments(); ++segment)
        EXPECT_GT(titleContrast(control, segment), 100)
            << control->titleForSegmentAtIndex(segment).toStdString();
}

// The status the service answers the address with.
int statusOf(const QUrl& url) {
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(url));
    processEventsUntil([reply] { return reply->isFinished(); });
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    delete reply;
    return status;
}

// Through the launched app's window, as a user's finger goes: every tap below is routed from the
// window to the view under the point.
class PhoneJourneyTest : public testing::Test {
protected:
    PhoneJourneyTest() { ui::Application::shared().setScreenSaver(&screenSaver); }
    ~PhoneJourneyTest() override {
        ui::Application::shared().setIdleTimerDisabled(false);
        ui::Application::shared().setScreenSaver(nullptr);
    }

    ui::ViewController* front() const { return app.delegate.frontMostController(); }
    void tap(ui::View* view, const QPointF& point) {
        app.tapAt(view, point);
        clock.clock.advance(1000);
    }
    void tap(ui::View* view) { tap(view, view->bounds().center()); }
    void tapBack() {
        ui::Button* back = app.backButton();
        ASSERT_NE(back, nullptr);
        tap(back);
    }
    // Company 5200003's details page, opened as the search screen opens it: its details fetched
    // from the stand-in service, then its screen pushed.
    DetailsScrollView* openTheCompanysDetails() {
        app.delegate.pushNewController(new SearchPhoneController(QStringLiteral("Elektro Hansen")));
        clock.clock.advance(1000);
        BaseSearchController::showDetailsForEntry(kCompanyId);
        const bool shown =
            processEventsUntil([this] { return qobject_cast<CompanyDetailsPhoneController*>(front()); });
        clock.clock.advance(1000);
        auto* screen = qobject_cast<CompanyDetailsPhoneController*>(front());
        EXPECT_TRUE(shown && screen);
        if (!screen)
            return nullptr;
        DetailsScrollView* page = screen->detailsView()->cachedDetailsScrollView();
        // The page takes the screen's width in the layout pass that follows the push.
        EXPECT_TRUE(processEventsUntil([page] { return page->frame().width() > 0; }));
        page->layoutSubviews();
        return page;
    }
    // Taps the page's action row with that title, scrolled into sight.
    void tapRow(DetailsScrollView* page, const QString& title) {
        ActionDetailCell* row = actionRowTitled(page, title);
        ASSERT_NE(row, nullptr) << title.toStdString();
        scrollIntoSight(page, row);
        tap(row);
    }
    // The map row's screen; nullptr when the row opens none.
    MapPhoneController* theMapFromTheDetails(DetailsScrollView* page) {
        if (!page)
            return nullptr;
        tapRow(page, Strings::localized("ShowInMapTitle"));
        return qobject_cast<MapPhoneController*>(front());
    }
    // Waits for the route from the own position and its summary of distance, time and tolls.
    void waitForTheRoute(DirectionsPhoneController* route) {
        ASSERT_TRUE(position.source.deliver(kOwnPosition));
        ASSERT_TRUE(processEventsUntil([&] {
            return !route->progressAlert() && route->directionsContainer()->summary()->subviews().size() == 6;
        }));
    }
    // The route row's screen once its route is shown (the waiting alert dims the screen until then);
    // nullptr when the row opens no route screen.
    DirectionsPhoneController* theRouteFromTheDetails(DetailsScrollView* page) {
        if (!page)
            return nullptr;
        tapRow(page, Strings::localized("DirectionsFromHereTitle"));
        auto* route = qobject_cast<DirectionsPhoneController*>(front());
        if (route) {
            waitForTheRoute(route);
            route->directionsContainer()->layoutIfNeeded();
        }
        return route;
    }
    // Waits for the route from the own position, then shows it on the map.
    void followTheRouteOnTheMap(DirectionsPhoneController* route) {
        waitForTheRoute(route);
        EXPECT_EQ(route->content()->subviews(), QList<ui::View*>{route->directionsContainer()});
        ui::SegmentedControl* modes = route->segmentControl();
        tap(modes, modes->segmentRects().at(1).center());
        EXPECT_EQ(route->content()->subviews(), QList<ui::View*>{route->mapContainer()});
        EXPECT_TRUE(ui::Application::shared().isIdleTimerDisabled());
        EXPECT_FALSE(route->manager()->map()->polylines().isEmpty());
    }

    DeviceScope device{QStringLiteral("7.0")};
    // Declared before the app, so nothing the app leaves scheduled outlives the clock.
    foundation::ManualClockScope clock;
    StandInServer server;
    LaunchedApp app;
    location::ManualPositionSourceScope position;
    ui::RecordingScreenSaver screenSaver;
};

TEST_F(PhoneJourneyTest, TheRouteRowOpensTheListThenTheMapAndBackLeadsToTheDetailsPage) {
    DetailsScrollView* page = openTheCompanysDetails();
    ASSERT_NE(page, nullptr);
    ui::ViewController* details = front();

    tapRow(page, Strings::localized("DirectionsFromHereTitle"));
    auto* route = qobject_cast<DirectionsPhoneController*>(front());
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->destination().coordinate(), kCompanyPosition);

    followTheRouteOnTheMap(route);
    tapBack();
    EXPECT_EQ(front(), details);
    EXPECT_FALSE(ui::Application::shared().isIdleTimerDisabled());
}

TEST_F(PhoneJourneyTest, TheMapRowsCalloutInformationButtonOpensTheRouteToThePin) {
    MapPhoneController* map = theMapFromTheDetails(openTheCompanysDetails());
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->entry().has_value());
    EXPECT_EQ(map->entry()->coordinate(), kCompanyPosition);
    mapkit::MapView* mapView = map->manager()->map();
    const mapkit::AnnotationPtr annotation = map->manager()->findEntryAnnotationWithId(map->entry()->mapId());
    ASSERT_NE(annotation, nullptr);
    ASSERT_TRUE(annotation->isCalloutVisible());

    tap(mapView, mapkit::AnnotationLayout(*annotation, mapView->pointFor(annotation->position()))
                     .infoButtonRect()
                     .center());
    auto* route = qobject_cast<DirectionsPhoneController*>(front());
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->destination().name(), kCompanyStreet);

    followTheRouteOnTheMap(route);
    tapBack();
    EXPECT_EQ(front(), map);
}

TEST_F(PhoneJourneyTest, TheMapAndRouteScreensShowEveryModeTitleReadably) {
    DetailsScrollView* page = openTheCompanysDetails();
    MapPhoneController* map = theMapFromTheDetails(page);
    ASSERT_NE(map, nullptr);
    expectEveryTitleReadable(map->segmentControl());

    tapBack();
    DirectionsPhoneController* route = theRouteFromTheDetails(page);
    ASSERT_NE(route, nullptr);
    expectEveryTitleReadable(route->segmentControl());
}

// On the blue bars of the map and the route, the chosen mode is set off from the bar, at either
// end of the control and between two others.
TEST_F(PhoneJourneyTest, TheMapAndRouteScreensSetTheChosenModeOffFromTheirBlueBars) {
    DetailsScrollView* page = openTheCompanysDetails();
    MapPhoneController* map = theMapFromTheDetails(page);
    ASSERT_NE(map, nullptr);
    ui::SegmentedControl* styles = map->segmentControl();
    for (const int style : {0, 1, 2}) {
        tap(styles, styles->segmentRects().at(style).center());
        ASSERT_EQ(styles->selectedSegmentIndex(), style);
        EXPECT_TRUE(chosenSegmentStandsOut(styles));
    }

    tapBack();
    DirectionsPhoneController* route = theRouteFromTheDetails(page);
    ASSERT_NE(route, nullptr);
    ui::SegmentedControl* modes = route->segmentControl();
    EXPECT_TRUE(chosenSegmentStandsOut(modes));
    tap(modes, modes->segmentRects().at(1).center());
    ASSERT_EQ(modes->selectedSegmentIndex(), 1);
    EXPECT_TRUE(chosenSegmentStandsOut(modes));
}

// The financial-figures page and the web map's directions page (where no navigation or maps app
// takes the destination) open on the addresses the bundle names, here the stand-in service's,
// which serves them.
TEST_F(PhoneJourneyTest, TheFinancialFiguresAndWebMapPagesOpenWhereTheBundleSays) {
    DetailsScrollView* page = openTheCompanysDetails();
    ASSERT_NE(page, nullptr);
    tapRow(page, Strings::localized("ShowVindhovInfoTitle"));
    tapRow(page, Strings::localized("NavigationTitle"));
    const QList<QUrl> opened = app.opener.opened();
    ASSERT_EQ(opened.size(), 2);
    const QString base = server.server.baseUrl().toString();
    EXPECT_TRUE(opened[0].toString().startsWith(base + "pages/regnskap/informasjon-om-"))
        << qPrintable(opened[0].toString());
    EXPECT_TRUE(opened[1].toString().startsWith(base + "pages/kart/maps?saddr=&daddr="))
        << qPrintable(opened[1].toString());
    for (const QUrl& url : opened)
        EXPECT_EQ(statusOf(url), 200) << qPrintable(url.toString());
}

// The summary's names stand in the column left of its values, each on one line.
TEST_F(PhoneJourneyTest, TheRouteSummaryShowsItsNamesWhole) {
    DirectionsPhoneController* route = theRouteFromTheDetails(openTheCompanysDetails());
    ASSERT_NE(route, nullptr);
    QStringList names;
    for (ui::View* row : route->directionsContainer()->summary()->subviews()) {
        auto* label = qobject_cast<ui::Label*>(row);
        if (label && label->tag() == NamedValueContainerView::kNameTag)
            names += label->drawnLines();
    }
    EXPECT_EQ(names,
              (QStringList{Strings::localized("DirectionsDistance"), Strings::localized("DirectionsDuration"),
                           Strings::localized("DirectionsToll")}));
}

} // namespace
