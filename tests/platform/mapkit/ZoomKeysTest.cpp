#include <gtest/gtest.h>

#include <QApplication>

#include "platform/foundation/ManualClock.h"
#include "platform/mapkit/MapView.h"
#include "platform/ui/Window.h"
#include "support/KeyPress.h"

using namespace mapkit;

namespace {

struct CoveredMapCase {
    const char* name;
    // Whether the map that shows was made before the covered one.
    bool shownFirst;
};

void PrintTo(const CoveredMapCase& mapCase, std::ostream* os) {
    *os << mapCase.name;
}

// Two live map views in one window, as on the tablet's nearby hits: the frame's map beside the
// pane, and the hits' own map under their list. Each map view has the zoom keys.
class ZoomKeysTest : public testing::TestWithParam<CoveredMapCase> {
protected:
    ZoomKeysTest() {
        window.makeKeyAndVisible();
        QApplication::setActiveWindow(&window);
        const QRectF content = window.contentFrame();
        const QRectF pane(content.topLeft(), QSizeF(content.width() / 2, content.height()));
        const QRectF beside = pane.translated(pane.width(), 0);
        if (GetParam().shownFirst) {
            shown = addMap(beside);
            covered = addCoveredMap(pane);
        } else {
            covered = addCoveredMap(pane);
            shown = addMap(beside);
        }
    }

    MapView* addMap(const QRectF& area) {
        auto* map = new MapView(area);
        map->setMapContext(MapContext{0, kOslo, kStartLevel});
        window.addSubview(map);
        return map;
    }
    // Under an opaque view of its size, as a list lies over its map.
    MapView* addCoveredMap(const QRectF& area) {
        MapView* map = addMap(area);
        auto* list = new ui::View(area);
        list->setBackgroundColor(Qt::white);
        window.addSubview(list);
        return map;
    }

    static constexpr Coordinate kOslo{59.913936, 10.752258};
    static constexpr double kStartLevel = 12;
    foundation::ManualClockScope time;
    ui::Window window;
    MapView* shown = nullptr;
    MapView* covered = nullptr;
};

TEST_P(ZoomKeysTest, TheKeysZoomTheMapThatShowsAndLeaveTheCoveredOne) {
    pressIn(window, Qt::CTRL | Qt::Key_Plus);
    EXPECT_EQ(shown->zoomLevel(), kStartLevel + 1);
    pressIn(window, Qt::CTRL | Qt::Key_Equal);
    EXPECT_EQ(shown->zoomLevel(), kStartLevel + 2);
    pressIn(window, Qt::CTRL | Qt::Key_Minus);
    EXPECT_EQ(shown->zoomLevel(), kStartLevel + 1);
    EXPECT_EQ(covered->zoomLevel(), kStartLevel);
}

INSTANTIATE_TEST_SUITE_P(Maps, ZoomKeysTest,
                         testing::Values(CoveredMapCase{"ShownMadeFirst", true},
                                         CoveredMapCase{"CoveredMadeFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
