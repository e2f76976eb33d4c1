#include "RouteApp.h"

#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

#include "app/alerts/AlertView.h"
#include "app/category/CategorySearchTabletLogic.h"
#include "app/category/SearchCategoryController.h"
#include "app/category/SearchCategorySelectionController.h"
#include "app/category/SearchCategoryView.h"
#include "app/lists/BaseCell.h"
#include "app/search/SearchPhoneController.h"
#include "app/search/SearchTabletController.h"
#include "maps/DirectionsPhoneController.h"
#include "maps/DirectionsTabletController.h"
#include "maps/MapPhoneController.h"
#include "platform/foundation/Strings.h"
#include "platform/mapkit/TileLoader.h"

namespace {

using MapWindowTest = RouteApp;

// The wheel turned by notches (positive: away from the user) over a point of the window, as the
// window system hands it to the window.
void turnWheel(ui::Window* window, const QPointF& point, int notches) {
    QWheelEvent wheel(point, window->mapToGlobal(point), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window->windowHandle(), &wheel);
}

// A key pressed where the window's keyboard focus is.
void pressKeys(ui::Window* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window, &press);
}

TEST_P(MapWindowTest, TheWheelAndTheZoomKeysZoomInAndOut) {
    app.tap(app.menu()->gridView()->subviews().value(0));
    auto* screen = app.frontAs<MapPhoneController>();
    ASSERT_NE(screen, nullptr);
    mapkit::MapView* map = screen->manager()->map();
    const double start = map->zoomLevel();
    const QPointF centre = map->convertRect(map->bounds(), nullptr).center();

    turnWheel(app.window(), centre, 1);
    EXPECT_DOUBLE_EQ(map->zoomLevel(), start + 1);
    EXPECT_TRUE(screen->manager()->isPanning());
    turnWheel(app.window(), centre, -3);
    EXPECT_DOUBLE_EQ(map->zoomLevel(), start - 2);
    pressKeys(app.window(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(map->zoomLevel(), start - 3);
    pressKeys(app.window(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(map->zoomLevel(), start - 2);
    // Where "+" needs Shift, Ctrl and the "=" key zoom in.
    pressKeys(app.window(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(map->zoomLevel(), start - 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, MapWindowTest, testing::Values(ui::Idiom::Phone), idiomName);

using NearbyMapTest = RouteApp;

// The tablet's nearby hits hold two maps: the frame's beside the pane, and the hits' own under their
// list. The zoom keys zoom the one that shows.
TEST_P(NearbyMapTest, TheZoomKeysZoomTheMapBesideTheHitsAndNotTheOneUnderThem) {
    app.tap(app.menu()->gridView()->subviews().value(2));
    auto* screen = app.frontAs<SearchTabletController>();
    ASSERT_NE(screen, nullptr);
    auto* categories = qobject_cast<CategorySearchTabletLogic*>(screen->logic());
    ASSERT_NE(categories, nullptr);
    app.tap(categories->firstController()->categoryView()->entryViewAtIndex(0));
    SearchCategoryController* hits = categories->secondController();
    ASSERT_NE(hits, nullptr);
    ASSERT_TRUE(app.waitFor([hits] { return !hits->spinner()->isAnimating(); }));
    app.settle();
    mapkit::MapView* shown = screen->tabletView()->mapManager()->map();
    mapkit::MapView* underTheList = hits->mapManager()->map();
    ASSERT_TRUE(underTheList->isVisible());
    const double shownStart = shown->zoomLevel();
    const double underStart = underTheList->zoomLevel();

    app.press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(shown->zoomLevel(), shownStart + 1);
    app.press(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(shown->zoomLevel(), shownStart + 2);
    app.press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(shown->zoomLevel(), shownStart + 1);
    EXPECT_DOUBLE_EQ(underTheList->zoomLevel(), underStart);
}

INSTANTIATE_TEST_SUITE_P(Devices, NearbyMapTest, testing::Values(ui::Idiom::Pad), idiomName);

// The map a screen of the idiom shows from the main menu.
class IdiomMapTest : public RouteApp {
protected:
    // The phone's map screen, the tablet's route form over its map; nullptr when it did not open.
    mapkit::MapView* openMap() {
        if (GetParam() == ui::Idiom::Phone) {
            app.tap(app.menu()->gridView()->subviews().value(0));
            auto* screen = app.frontAs<MapPhoneController>();
            return screen ? screen->manager()->map() : nullptr;
        }
        openRouteForm();
        auto* screen = app.frontAs<StartDirectionsTabletViewController>();
        return screen ? screen->tabletView()->mapManager()->map() : nullptr;
    }
};

using AlertOverMapTest = IdiomMapTest;

// The zoom keys reach the map behind an alert neither while it shows nor through it, only once it
// has gone.
TEST_P(AlertOverMapTest, TheZoomKeysWaitUntilTheAlertHasGone) {
    mapkit::MapView* map = openMap();
    ASSERT_NE(map, nullptr);
    const double start = map->zoomLevel();
    AlertView* alert = AlertView::alertViewWithTitle(QString(), QStringLiteral("Melding"), QString(),
                                                     foundation::Strings::localized(QStringLiteral("Ok")));
    alert->show();

    for (const Qt::Key key : {Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Equal})
        app.press(key, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(map->zoomLevel(), start);
    EXPECT_TRUE(alert->isShown());
    app.press(Qt::Key_Return);
    ASSERT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    app.press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(map->zoomLevel(), start - 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, AlertOverMapTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);

using MapTilesWindowTest = IdiomMapTest;

// A point of the view as the window last showed it: reading it paints nothing.
QRgb shownAt(ui::View* view, const QPointF& point) {
    const QPoint inWindow = view->convertPoint(point, nullptr).toPoint();
    QWindow* window = view->window()->windowHandle();
    return window->screen()
        ->grabWindow(window->winId(), inWindow.x(), inWindow.y(), 1, 1)
        .toImage()
        .pixel(0, 0);
}

// A map shown while the service is down fills in once the service answers again, without a move
// by the user; meanwhile it asks again only after a wait.
TEST_P(MapTilesWindowTest, TilesThatFailedWhileTheServiceWasDownFillInOnceItAnswers) {
    app.server.setDown(true);
    // Opening the screen lets time pass, during which the first tiles may already be asked for.
    const qint64 beforeTheMap = app.clock.nowMs();
    mapkit::MapView* map = openMap();
    ASSERT_NE(map, nullptr);
    const QPointF spot(map->bounds().width() / 4, map->bounds().height() / 4);
    ASSERT_TRUE(processEventsUntil([&] { return app.server.requestCount(QStringLiteral("/tiles/")) > 0; }));
    const QRgb blank = shownAt(map, spot);

    // A tile is asked for once (and sent once more by the network stack itself), then again only
    // after a wait.
    QString tile;
    for (const devserver::RecordedRequest& request : app.server.requests()) {
        if (tile.isEmpty() && request.path.startsWith(QStringLiteral("/tiles/")))
            tile = request.path;
    }
    ASSERT_TRUE(app.waitFor([&] { return app.server.requestCount(tile) >= 3; }));
    EXPECT_GE(app.clock.nowMs() - beforeTheMap, mapkit::TileLoader::kRetryAfterMs);

    app.server.setDown(false);
    EXPECT_TRUE(app.waitFor([&] { return shownAt(map, spot) != blank; }));
}

INSTANTIATE_TEST_SUITE_P(Devices, MapTilesWindowTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);

using MapStyleNameTest = RouteApp;

// The aerial photo's title on the map-style switch of every screen that has one.
TEST_P(MapStyleNameTest, TheAerialStyleHasOneNameOnEveryScreen) {
    QStringList aerial;
    if (GetParam() == ui::Idiom::Phone) {
        app.tap(app.menu()->gridView()->subviews().value(0));
        auto* map = app.frontAs<MapPhoneController>();
        ASSERT_NE(map, nullptr);
        aerial.append(map->segmentControl()->titleForSegmentAtIndex(1));
        app.backToMenu();
        app.searchFromMenu(QStringLiteral("hansen"));
        auto* search = app.frontAs<SearchPhoneController>();
        ASSERT_NE(search, nullptr);
        aerial.append(search->segmentControllerr()->titleForSegmentAtIndex(1));
        app.backToMenu();
        auto* route = qobject_cast<DirectionsPhoneController*>(openRouteFromOwnPosition());
        ASSERT_NE(route, nullptr);
        aerial.append(route->segmentControl()->titleForSegmentAtIndex(2));
    } else {
        openRouteForm();
        auto* form = app.frontAs<StartDirectionsTabletViewController>();
        ASSERT_NE(form, nullptr);
        aerial.append(
            form->tabletView()->mapSegmentView()->detailTypeSegmentedControl()->titleForSegmentAtIndex(1));
        app.backToMenu();
        auto* route = qobject_cast<DirectionsTabletController*>(openRouteFromOwnPosition());
        ASSERT_NE(route, nullptr);
        aerial.append(route->segmentControl()->titleForSegmentAtIndex(1));
    }
    const QString name =
        foundation::Strings::localized(QStringLiteral("CompanyDetailsTypeSelectionViewPhoto"));
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(aerial, QStringList(aerial.size(), name));
}

INSTANTIATE_TEST_SUITE_P(Devices, MapStyleNameTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);

} // namespace
