// Frames of the app's screens, each beside its floor measured in the same run:
// - a 500-hit reply to the result list laid out and painted, beside the bare JSON parse;
// - one frame of scrolling that list by 40 points, beside painting the same texts with QPainter;
// - company 5200003's details page in one and two columns, beside painting its texts;
// - one frame of panning the map by 100 points with its tiles cached, beside drawing the tiles.
// The app runs as main() starts it, offscreen, against the stand-in service in this process.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QStandardPaths>

#include "app/RunningApp.h"
#include "app/lists/BaseCellScrollView.h"
#include "app/search/SearchPhoneController.h"
#include "details/views/CompanyDetailsPhoneController.h"
#include "details/views/CompanyDetailsView.h"
#include "details/views/DetailsScrollView.h"
#include "lib/QVHttpResponse.h"
#include "maps/MapManager.h"
#include "maps/MapPhoneController.h"
#include "platform/foundation/NetworkAccess.h"
#include "platform/mapkit/MapCamera.h"
#include "platform/mapkit/TileLoader.h"
#include "platform/mapkit/TilePainter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/Window.h"

#include "RatioReporter.h"
#include "SampleReplies.h"
#include "VisibleTexts.h"
#include "WindowFrame.h"

namespace {

constexpr int kReplyHits = 500;
constexpr int kFrames = 200;

QVHttpResponse replyWithHits(int hits) {
    QVHttpResponse response;
    response.setStatusCode(200);
    response.setBodyData(SampleReplies::freeTextReplyWithHits(hits));
    return response;
}

// A phone search screen showing the 500-hit reply.
SearchPhoneController* searchScreenWithReply(RunningApp& app, const QVHttpResponse& reply) {
    app.serveMapServices();
    auto* screen = new SearchPhoneController(QString());
    app.delegate.pushNewController(screen);
    app.settle();
    screen->searchSuccessWithSearchResult(SampleReplies::searchResultFrom(reply));
    app.settle();
    return screen;
}

void BM_BareJsonParse(benchmark::State& state) {
    const QByteArray body = SampleReplies::freeTextReplyWithHits(kReplyHits);
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
}

void BM_ReplyToPaintedList(benchmark::State& state) {
    RunningApp app;
    const QVHttpResponse reply = replyWithHits(kReplyHits);
    SearchPhoneController* screen = searchScreenWithReply(app, reply);
    QImage image = WindowFrame::canvasFor(app.window());
    for (auto _ : state) {
        screen->searchSuccessWithSearchResult(SampleReplies::searchResultFrom(reply));
        WindowFrame::draw(app.window(), image);
    }
}

// Scrolls by 40 points a frame, down to the end of the rows and back up.
class ListScroller {
public:
    explicit ListScroller(BaseCellScrollView* list)
        : m_scroll(list->scrollView())
        , m_bottom(list->maxScrollContentY()) {}
    void step() {
        double y = m_scroll->contentOffset().y() + m_direction * 40;
        if (y < 0 || y > m_bottom) {
            m_direction = -m_direction;
            y += 2 * m_direction * 40;
        }
        m_scroll->setContentOffset(QPointF(0, y));
    }

private:
    ui::ScrollView* m_scroll;
    double m_bottom;
    int m_direction = 1;
};

void BM_ScrollFrame(benchmark::State& state) {
    RunningApp app;
    SearchPhoneController* screen = searchScreenWithReply(app, replyWithHits(kReplyHits));
    ListScroller scroller(screen->currentResultList());
    QImage image = WindowFrame::canvasFor(app.window());
    for (auto _ : state) {
        scroller.step();
        WindowFrame::draw(app.window(), image);
    }
}

void BM_ScrollFrameTextsFloor(benchmark::State& state) {
    RunningApp app;
    SearchPhoneController* screen = searchScreenWithReply(app, replyWithHits(kReplyHits));
    ListScroller scroller(screen->currentResultList());
    QList<VisibleTexts> frames;
    for (int frame = 0; frame < 32; ++frame) {
        scroller.step();
        app.window()->layoutIfNeeded();
        frames.append(VisibleTexts::of(app.window()));
    }
    QImage image = WindowFrame::canvasFor(app.window());
    qsizetype frame = 0;
    for (auto _ : state)
        frames.at(frame++ % frames.size()).paint(image);
}

// Company 5200003's details as the search screen fetches them.
DetailsResult companyDetails(RunningApp& app) {
    app.serveMapServices();
    auto* search = new SearchPhoneController(QString());
    app.delegate.pushNewController(search);
    app.settle();
    search->retrieveDetailsWithResultId(QStringLiteral("5200003"));
    app.waitFor([&app] { return app.frontAs<CompanyDetailsPhoneController>() != nullptr; });
    return app.frontAs<CompanyDetailsPhoneController>()->details();
}

// The details page of the idiom's width in one or two columns, made, laid out and painted.
void BM_DetailsPage(benchmark::State& state) {
    const bool twoColumns = state.range(0) == DetailsScrollView::kTwoColumns;
    RunningApp app(twoColumns ? ui::Idiom::Pad : ui::Idiom::Phone);
    const DetailsResult details = companyDetails(app);
    const QRectF frame = app.window()->bounds();
    QImage image = WindowFrame::canvasFor(app.window());
    for (auto _ : state) {
        CompanyDetailsView page(details, int(state.range(0)), false);
        page.setFrame(frame);
        page.showDetails();
        page.layoutIfNeeded();
        page.render(&image);
    }
}

void BM_DetailsPageTextsFloor(benchmark::State& state) {
    const bool twoColumns = state.range(0) == DetailsScrollView::kTwoColumns;
    RunningApp app(twoColumns ? ui::Idiom::Pad : ui::Idiom::Phone);
    CompanyDetailsView page(companyDetails(app), int(state.range(0)), false);
    page.setFrame(app.window()->bounds());
    page.showDetails();
    page.layoutIfNeeded();
    const VisibleTexts texts = VisibleTexts::of(&page);
    QImage image = WindowFrame::canvasFor(app.window());
    for (auto _ : state)
        texts.paint(image);
}

// A map screen over Oslo whose tiles, for both ends of the pan, have arrived from the service.
class PannedMap {
public:
    explicit PannedMap(RunningApp& app)
        : m_app(app) {
        app.serveMapServices();
        auto* screen = new MapPhoneController(std::nullopt);
        app.delegate.pushNewController(screen);
        app.settle();
        map = screen->manager()->map();
        map->setZoomLevel(14, false);
        map->centerOn(mapkit::Coordinate{RunningApp::kOslo.latitude(), RunningApp::kOslo.longitude()}, false);
        m_from = map->convertRect(map->bounds(), nullptr).center();
        QImage image = WindowFrame::canvasFor(app.window());
        for (int warm = 0; warm < 10; ++warm) {
            step();
            WindowFrame::draw(app.window(), image);
            app.settle();
        }
    }
    // Drags the map by 100 points, one way then back.
    void step() {
        const QPointF to = m_from + QPointF(m_direction * 100, 0);
        ui::TouchRouter::shared().drag(m_app.window(), m_from, to, 1);
        m_direction = -m_direction;
    }

    mapkit::MapView* map = nullptr;

private:
    RunningApp& m_app;
    QPointF m_from;
    int m_direction = 1;
};

void BM_MapPanFrame(benchmark::State& state) {
    RunningApp app;
    PannedMap panned(app);
    QImage image = WindowFrame::canvasFor(app.window());
    for (auto _ : state) {
        panned.step();
        WindowFrame::draw(app.window(), image);
    }
}

// Draws until a frame is followed by no tile arriving for a while: every tile the frame needs is
// then in memory, however long the first fetches took on a loaded machine.
void drawUntilEveryTileIsAtHand(QImage& image, const mapkit::MapCamera& camera, mapkit::TileLoader& tiles) {
    constexpr int kQuietMs = 300;
    bool arrived = true;
    QObject::connect(&tiles, &mapkit::TileLoader::tileArrived, &tiles, [&arrived] { arrived = true; });
    while (arrived) {
        arrived = false;
        {
            QPainter painter(&image);
            mapkit::TilePainter::draw(painter, camera, tiles);
        }
        const QDeadlineTimer quiet(kQuietMs);
        while (!arrived && !quiet.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void BM_MapPanTilesFloor(benchmark::State& state) {
    RunningApp app;
    PannedMap panned(app);
    mapkit::TileLoader tiles(mapkit::TileUrlTemplate::fromBundle(), MapManager::kTileSource,
                             MapManager::kMapTypeVector, nullptr);
    const mapkit::MapCamera camera(panned.map->presentationCenter(), panned.map->presentationZoomLevel(),
                                   panned.map->bounds().size());
    QImage image = WindowFrame::canvasFor(panned.map);
    drawUntilEveryTileIsAtHand(image, camera, tiles);
    for (auto _ : state) {
        QPainter painter(&image);
        mapkit::TilePainter::draw(painter, camera, tiles);
    }
}

BENCHMARK(BM_BareJsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyToPaintedList)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_ScrollFrameTextsFloor)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_DetailsPage)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Arg(DetailsScrollView::kOneColumn)
    ->Arg(DetailsScrollView::kTwoColumns);
BENCHMARK(BM_DetailsPageTextsFloor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Arg(DetailsScrollView::kOneColumn)
    ->Arg(DetailsScrollView::kTwoColumns);
BENCHMARK(BM_MapPanFrame)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_MapPanTilesFloor)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    {
        const foundation::NetworkAccess networkAccess;
        benchmark::Initialize(&argc, argv);
        RatioReporter reporter({
            {"BM_ReplyToPaintedList/iterations:20", "BM_BareJsonParse", 3},
            {"BM_ScrollFrame/iterations:200", "BM_ScrollFrameTextsFloor/iterations:200", 2},
            {"BM_DetailsPage/0/iterations:50", "BM_DetailsPageTextsFloor/0/iterations:50", 3},
            {"BM_DetailsPage/1/iterations:50", "BM_DetailsPageTextsFloor/1/iterations:50", 3},
            {"BM_MapPanFrame/iterations:200", "BM_MapPanTilesFloor/iterations:200", 2},
        });
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}
