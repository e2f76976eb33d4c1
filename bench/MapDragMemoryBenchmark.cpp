// Peak resident memory while the map is dragged east over Oslo, 40 drags of 200 points, each frame
// drawn once the tiles it asked for have come: with the stand-in's own tiles, and beside them with
// every tile a hostile one, a BMP of a few dozen bytes whose header says 8000 × 4000 pixels, or an
// honest PNG of that size. Each runs in a process of its own, so that each peak is its own.

#include <algorithm>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QStandardPaths>

#include "app/RunningApp.h"
#include "maps/MapManager.h"
#include "maps/MapPhoneController.h"
#include "platform/foundation/HttpTransfer.h"
#include "platform/foundation/NetworkAccess.h"
#include "platform/mapkit/MapView.h"
#include "platform/ui/TouchRouter.h"
#include "support/EncodedImages.h"
#include "support/EventLoop.h"

#include "ProcessStatus.h"
#include "WindowFrame.h"

namespace {

constexpr int kDrags = 40;
constexpr double kDragPoints = 200;
// More than the drags ask for, their retries included.
constexpr int kHostileReplies = 5000;

struct TileCase {
    const char* name;
    QByteArray (*body)(); // null: the stand-in's own tiles
};

bool fetchesEnded(const mapkit::MapView* map) {
    const QList<foundation::HttpTransfer*> transfers = map->findChildren<foundation::HttpTransfer*>();
    return std::all_of(transfers.begin(), transfers.end(),
                       [](const foundation::HttpTransfer* transfer) { return transfer->isFinished(); });
}

struct Figures {
    long peakKb = -1;
    int tileRequests = 0;
};

// Drags the map, drawing each frame again once the fetches it started have ended.
Figures dragTheMap(int argc, char** argv, const TileCase& tiles) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    const foundation::NetworkAccess networkAccess;
    RunningApp app;
    app.serveMapServices();
    if (tiles.body) {
        const QByteArray body = tiles.body();
        for (int reply = 0; reply < kHostileReplies; ++reply)
            app.server.pushFault({.body = body, .pathPrefix = QStringLiteral("/tiles/")});
    }
    auto* screen = new MapPhoneController(std::nullopt);
    app.delegate.pushNewController(screen);
    app.settle();
    mapkit::MapView* map = screen->manager()->map();
    map->setZoomLevel(14, false);
    map->centerOn(mapkit::Coordinate{RunningApp::kOslo.latitude(), RunningApp::kOslo.longitude()}, false);
    const QPointF from = map->convertRect(map->bounds(), nullptr).center();
    QImage image = WindowFrame::canvasFor(app.window());
    for (int drag = 0; drag < kDrags; ++drag) {
        ui::TouchRouter::shared().drag(app.window(), from, from - QPointF(kDragPoints, 0));
        WindowFrame::draw(app.window(), image);
        processEventsUntil([map] { return fetchesEnded(map); });
        WindowFrame::draw(app.window(), image);
        app.settle();
    }
    return {ProcessStatus::kilobytes("VmHWM"), app.server.requestCount(QStringLiteral("/tiles/"))};
}

// Runs the case in a child process; its figures come back through a pipe.
Figures inAProcessOfItsOwn(int argc, char** argv, const TileCase& tiles) {
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Figures figures = dragTheMap(argc, argv, tiles);
        const bool written = write(channel[1], &figures, sizeof figures) == sizeof figures;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    Figures figures;
    if (child < 0 || read(channel[0], &figures, sizeof figures) != sizeof figures)
        figures = {};
    close(channel[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return figures;
}

} // namespace

// No Qt thread may run before the children fork: the parent makes no Qt objects.
int main(int argc, char** argv) {
    const TileCase cases[] = {{"true tiles", nullptr},
                              {"hostile BMP tiles", &hostileBmp},
                              {"8000 x 4000 PNG tiles", &honestLargePng}};
    std::printf("%-24s %14s %16s %8s\n", "tiles", "tile requests", "peak resident MB", "ratio");
    long trueTilesKb = 0;
    for (const TileCase& tiles : cases) {
        const Figures figures = inAProcessOfItsOwn(argc, argv, tiles);
        if (figures.peakKb < 0) {
            std::printf("%-24s failed\n", tiles.name);
            return 1;
        }
        if (!tiles.body)
            trueTilesKb = figures.peakKb;
        std::printf("%-24s %14d %16.1f %7.2fx\n", tiles.name, figures.tileRequests, figures.peakKb / 1024.0,
                    double(figures.peakKb) / double(trueTilesKb));
    }
    return 0;
}
