#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMediaPlayer>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "support/DeviceScope.h"
#include "support/EventLoop.h"
#include "support/KeyPress.h"
#include "support/TestFiles.h"
#include "support/VideoClips.h"
#include "devserver/DevServer.h"
#include "platform/foundation/ManualClock.h"
#include "platform/media/ScreenMoviePlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace {

// The environment variables of the player's libraries, set until the test ends. GStreamer and Qt read
// them once per process, so a test that sets them plays its video in a child process, which starts
// with them.
class PlayerEnvironment {
public:
    ~PlayerEnvironment() {
        for (const auto& [name, value] : m_saved)
            value ? qputenv(name, *value) : qunsetenv(name);
    }

    void set(const char* name, const QByteArray& value) {
        m_saved.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv(name, value);
    }
    // As on a machine without GStreamer's plugins: an empty plugin folder and a registry of its own.
    void setWithoutPlugins() {
        m_folder.emplace();
        set("GST_PLUGIN_SYSTEM_PATH_1_0", m_folder->path().toUtf8());
        set("GST_PLUGIN_PATH_1_0", m_folder->path().toUtf8());
        set("GST_REGISTRY_1_0", m_folder->filePath(QStringLiteral("registry.bin")).toUtf8());
    }
    // For a child process, which ends without unwinding.
    void removeFolder() { m_folder.reset(); }

private:
    std::optional<QTemporaryDir> m_folder;
    QList<QPair<const char*, std::optional<QByteArray>>> m_saved;
};

// The stand-in service on a thread of its own, answering every video request with the clip: for a
// player that reads its stream on the GUI thread, which the test's own service shares.
class ClipServiceOnAThread {
public:
    explicit ClipServiceOnAThread(const QByteArray& clip) {
        m_context.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_context,
            [this, clip] {
                m_server = std::make_unique<devserver::DevServer>();
                m_server->listen();
                for (int request = 0; request < kRequests; ++request)
                    m_server->pushFault({.body = clip, .pathPrefix = QStringLiteral("/media/videos/")});
                m_address = m_server->baseUrl().resolved(QUrl(QStringLiteral("media/videos/5200009.mp4")));
            },
            Qt::BlockingQueuedConnection);
    }
    ~ClipServiceOnAThread() {
        QMetaObject::invokeMethod(
            &m_context, [this] { m_server.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    Q_DISABLE_COPY_MOVE(ClipServiceOnAThread)

    QUrl videoAddress() const { return m_address; }

private:
    // More than a player makes for one video, with its range requests.
    static constexpr int kRequests = 10;

    QThread m_thread;
    QObject m_context;
    std::unique_ptr<devserver::DevServer> m_server;
    QUrl m_address;
};

class ScreenMoviePlayerTest : public testing::Test {
protected:
    ScreenMoviePlayerTest() {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        presenter.view()->setFrame(QRectF(0, 0, 320, 548));
        presenter.beginAppearanceTransition(true, false);
        presenter.endAppearanceTransition();
        QObject::connect(&player, &media::MoviePlayer::finished, &presenter, [this] { ++finished; });
    }

    void SetUp() override { ASSERT_TRUE(server.listen()); }

    QUrl address(const char* path) const {
        return server.baseUrl().resolved(QUrl(QString::fromLatin1(path)));
    }
    // Plays the video over the window's screen, once the screen has come in.
    void playOverAScreenOf(ui::Window& window) {
        auto* details = new ui::ViewController;
        window.setRootViewController(details);
        window.makeKeyAndVisible();
        player.play(address("media/videos/5200009.mp4"), details);
        clock.clock.advance(1000);
    }
    // Runs the event loop until the video has ended or failed.
    bool waitForTheVideo() {
        const media::VideoScreen* video = player.controller();
        return processEventsUntil([this, video] { return finished > 0 || !video->errorLabel()->isHidden(); });
    }

    // The media player of the video screen from the video player module; nullptr when it has none.
    QMediaPlayer* mediaPlayer() const { return player.controller()->findChild<QMediaPlayer*>(); }
    bool showsAFrame() const { return mediaPlayer()->videoSink()->videoFrame().isValid(); }
    QString shownError() const {
        const ui::Label* error = player.controller()->errorLabel();
        return error->isHidden() ? QString() : error->text();
    }

    // In a child process: plays the video, waits for its end or its failure, and exits telling on
    // stderr what the screen shows.
    [[noreturn]] void playAndTellWhatTheScreenShows(const QUrl& video) {
        player.play(video, &presenter);
        waitForTheVideo();
        const ui::Label* error = player.controller()->errorLabel();
        std::fprintf(stderr, "shown: \"%s\", finished: %d\n",
                     error->isHidden() ? "" : qPrintable(error->text()), finished);
        environment.removeFolder();
        std::_Exit(0);
    }

    PlayerEnvironment environment;
    devserver::DevServer server;
    foundation::ManualClockScope clock;
    ui::ViewController presenter;
    media::ScreenMoviePlayer player;
    int finished = 0;
};

TEST_F(ScreenMoviePlayerTest, PresentsTheVideoScreenForTheAddress) {
    const QUrl video = address("media/videos/5200009.mp4");
    ASSERT_TRUE(player.play(video, &presenter));

    ASSERT_NE(player.controller(), nullptr);
    EXPECT_EQ(presenter.presentedViewController(), player.controller());
    ASSERT_NE(mediaPlayer(), nullptr) << player.controller()->errorLabel()->text().toStdString();
    EXPECT_EQ(mediaPlayer()->source(), video);
    EXPECT_TRUE(player.controller()->errorLabel()->isHidden());
}

TEST_F(ScreenMoviePlayerTest, TheCloseButtonEndsTheVideoAndClosingTakesTheScreenAway) {
    player.play(address("media/videos/5200009.mp4"), &presenter);

    player.controller()->closeButton()->sendActions(ui::Control::Event::TouchUpInside);
    player.close();
    clock.clock.advance(1000);

    EXPECT_EQ(finished, 1);
    EXPECT_EQ(presenter.presentedViewController(), nullptr);
}

// The video screen covers the screen it plays over, whose back button takes Escape there.
TEST_F(ScreenMoviePlayerTest, EscapeInTheWindowEndsTheVideoAsTheCloseButtonDoes) {
    ui::Window window;
    playOverAScreenOf(window);

    pressIn(window, Qt::Key_Escape);
    EXPECT_EQ(finished, 1);
}

// Whether a pixel of the picture is such.
bool holdsAPixel(const QImage& picture, const std::function<bool(const QColor&)>& such) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (such(picture.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

// The stand-in's video is a blue field (with a white square) on black.
bool showsTheVideo(const QImage& picture) {
    return holdsAPixel(picture, [](const QColor& pixel) { return pixel.blue() - pixel.red() > 60; });
}

// As the close button's title is.
bool showsWhite(const QImage& picture) {
    return holdsAPixel(picture, [](const QColor& pixel) { return pixel.lightness() > 230; });
}

class VideoOnScreenTest : public ScreenMoviePlayerTest, public testing::WithParamInterface<ui::Idiom> {};

// While the video plays, the screen shows its picture with "Lukk" over the black band above it: the
// video is drawn with the screen's views, so the button in front of it stays in sight.
TEST_P(VideoOnScreenTest, TheCloseButtonShowsOverThePlayingVideo) {
    const DeviceScope device(QStringLiteral("8.0"), GetParam());
    ui::Window window;
    playOverAScreenOf(window);

    QImage shown;
    ASSERT_TRUE(processEventsUntil([&] {
        shown = window.grab().toImage();
        return showsTheVideo(shown) || finished > 0;
    }));
    ASSERT_TRUE(showsTheVideo(shown));
    const ui::Button* close = player.controller()->closeButton();
    EXPECT_TRUE(showsWhite(shown.copy(close->convertRect(close->bounds(), nullptr).toRect())));
}

INSTANTIATE_TEST_SUITE_P(Devices, VideoOnScreenTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);

TEST_F(ScreenMoviePlayerTest, RefusesAddressesThatAreNotWebAddresses) {
    EXPECT_FALSE(player.play(QUrl(QStringLiteral("file:///tmp/film.mp4")), &presenter));
    EXPECT_FALSE(player.play(QUrl(QStringLiteral("https://video.example.no/film.mp4")), nullptr));
    EXPECT_EQ(presenter.presentedViewController(), nullptr);
}

TEST_F(ScreenMoviePlayerTest, PlaysACompanyVideoToItsEnd) {
    player.play(address("media/videos/5200009.mp4"), &presenter);

    ASSERT_TRUE(waitForTheVideo());

    EXPECT_EQ(player.controller()->errorLabel()->text(), "");
    EXPECT_EQ(mediaPlayer()->mediaStatus(), QMediaPlayer::EndOfMedia);
    EXPECT_EQ(finished, 1);
}

// The player's own words ("Not Found") stay out of sight.
TEST_F(ScreenMoviePlayerTest, AVideoThatFailsShowsItsErrorUntilTheUserClosesIt) {
    player.play(address("media/videos/5200009.webm"), &presenter);

    ASSERT_TRUE(waitForTheVideo());
    EXPECT_EQ(shownError(), "Videoen kunne ikke spilles av.");
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(presenter.presentedViewController(), player.controller());

    player.controller()->closeButton()->sendActions(ui::Control::Event::TouchUpInside);
    EXPECT_EQ(finished, 1);
}

// The log names what is missing; the screen says it in Norwegian.
TEST_F(ScreenMoviePlayerTest, WithoutGStreamerPluginsTheScreenTellsWhyInsteadOfCrashing) {
    environment.setWithoutPlugins();

    EXPECT_EXIT(playAndTellWhatTheScreenShows(address("media/videos/5200009.mp4")),
                testing::ExitedWithCode(0),
                "GStreamer elements are missing \\(input-selector, queue, .*, autoaudiosink\\)\\..*"
                "shown: \"Videoer kan ikke spilles av på denne maskinen\\.\", finished: 0");
}

TEST_F(ScreenMoviePlayerTest, WithoutTheVideosDecoderTheScreenSaysItCannotBePlayed) {
    environment.set("GST_PLUGIN_FEATURE_RANK", "avdec_mpeg4:NONE");

    EXPECT_EXIT(playAndTellWhatTheScreenShows(address("media/videos/5200009.mp4")),
                testing::ExitedWithCode(0), "shown: \"Videoen kunne ikke spilles av\\.\", finished: 0");
}

} // namespace

namespace {

const QString kFramesTooLarge = QStringLiteral("Videoen kan ikke vises fordi bildene i den er for store.");
const QString kStalled =
    QStringLiteral("Videoen stoppet fordi den ikke kom fram. Sjekk nettverksforbindelsen og prøv igjen.");
constexpr qint64 kStallWaitMs = 10000;

// The stand-in's company video: its boxes before the frames' data (ftyp, moov, free and the mdat
// header) and the whole clip.
constexpr qsizetype kSampleVideoHeaderBytes = 937;
QByteArray sampleVideo() {
    return fileBytes(QStringLiteral(":/devserver/sample-video.mp4"));
}

// A clip from tests/data/platform/media, made by make-clips.sh there.
QByteArray clip(const char* name) {
    return testDataFile(QStringLiteral("platform/media/") + QLatin1String(name));
}

struct ClipCase {
    const char* name;
    QByteArray bytes;
    bool plays;
};

void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameSizeTest : public ScreenMoviePlayerTest, public testing::WithParamInterface<ClipCase> {};

// Frames beyond 3840x2160 are refused before one of them reaches the screen, whether the container
// tells their size or the decoder finds it; the screen says why and waits for "Lukk".
TEST_P(FrameSizeTest, FramesBeyondTheBoundAreRefusedAndFramesWithinItPlay) {
    const ClipCase& c = GetParam();
    server.pushFault({.body = c.bytes, .pathPrefix = QStringLiteral("/media/videos/")});
    player.play(address("media/videos/5200009.mp4"), &presenter);

    ASSERT_TRUE(waitForTheVideo());

    if (c.plays) {
        EXPECT_EQ(shownError(), "");
        EXPECT_EQ(finished, 1);
        return;
    }
    EXPECT_EQ(shownError(), kFramesTooLarge);
    EXPECT_FALSE(showsAFrame());
    EXPECT_EQ(finished, 0);
    player.controller()->closeButton()->sendActions(ui::Control::Event::TouchUpInside);
    EXPECT_EQ(finished, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, FrameSizeTest,
    testing::Values(ClipCase{"Frames4096x4096", clip("frames-4096x4096.mp4"), false},
                    ClipCase{"Frames4096x4096InAContainerSaying320x180",
                             withUnderstatedFrameSize(clip("frames-4096x4096.mp4")), false},
                    ClipCase{"RawFrames4096x8", clip("raw-4096x8.mkv"), false},
                    ClipCase{"Frames3840x2160", clip("frames-3840x2160.mp4"), true},
                    ClipCase{"RawFrames64x36", clip("raw-64x36.mkv"), true}),
    [](const testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

// Qt plays through the media backend its environment names, and the bound holds on GStreamer's alone:
// the player takes GStreamer whatever the environment says. (Qt's other backend reads the stream on
// the GUI thread, so the clip comes from a service on a thread of its own.)
TEST_F(ScreenMoviePlayerTest, FramesBeyondTheBoundAreRefusedWhicheverBackendTheEnvironmentNames) {
    environment.set("QT_MEDIA_BACKEND", "ffmpeg");

    EXPECT_EXIT(
        {
            const ClipServiceOnAThread service(clip("frames-4096x4096.mp4"));
            playAndTellWhatTheScreenShows(service.videoAddress());
        },
        testing::ExitedWithCode(0), "shown: \"" + kFramesTooLarge.toStdString() + "\", finished: 0");
}

// A stream that stops coming before its first frame leaves no black screen: after the wait, the screen
// says the video stopped.
TEST_F(ScreenMoviePlayerTest, AVideoHeldBeforeItsFirstFrameSaysItStoppedAfterTheWait) {
    server.pushFault(
        {.holdBodyAfter = kSampleVideoHeaderBytes, .pathPrefix = QStringLiteral("/media/videos/")});
    player.play(address("media/videos/5200009.mp4"), &presenter);
    ASSERT_TRUE(
        processEventsUntil([this] { return server.requestCount(QStringLiteral("/media/videos/")) > 0; }));

    clock.clock.advance(kStallWaitMs - 1);
    EXPECT_EQ(shownError(), "");
    clock.clock.advance(1);
    EXPECT_EQ(shownError(), kStalled);
    EXPECT_EQ(finished, 0);
}

TEST_F(ScreenMoviePlayerTest, AVideoHeldMidwayShowsItsFramesThenSaysItStopped) {
    const QByteArray video = sampleVideo();
    server.pushFault({.holdBodyAfter = video.size() / 2, .pathPrefix = QStringLiteral("/media/videos/")});
    player.play(address("media/videos/5200009.mp4"), &presenter);
    ASSERT_TRUE(processEventsUntil([this] { return showsAFrame() || !shownError().isEmpty(); }));
    ASSERT_TRUE(showsAFrame());

    ASSERT_TRUE(processEventsUntil([this] {
        clock.clock.advance(kStallWaitMs);
        return !shownError().isEmpty();
    }));
    EXPECT_EQ(shownError(), kStalled);
    EXPECT_EQ(finished, 0);
}

// Stopping the player as the screen closes fails its stream; that error must not show on the screen
// that is going away.
TEST_F(ScreenMoviePlayerTest, ClosingAPlayingVideoShowsNoError) {
    player.play(address("media/videos/5200009.mp4"), &presenter);
    ASSERT_TRUE(processEventsUntil([this] { return showsAFrame(); }));
    int playerErrors = 0;
    QObject::connect(mediaPlayer(), &QMediaPlayer::errorOccurred, &presenter,
                     [&playerErrors] { ++playerErrors; });

    player.controller()->closeButton()->sendActions(ui::Control::Event::TouchUpInside);
    ASSERT_TRUE(processEventsUntil([&playerErrors] { return playerErrors > 0; }));

    EXPECT_EQ(shownError(), "");
    EXPECT_EQ(finished, 1);
}

// The screen goes as the app takes it away once the video has shown frames: its player and frame view
// tell of their end on the way, and none of that reaches the screen being taken down.
TEST_F(ScreenMoviePlayerTest, AScreenThatShowedFramesGoesWhenClosed) {
    player.play(address("media/videos/5200009.mp4"), &presenter);
    ASSERT_TRUE(processEventsUntil([this] { return showsAFrame(); }));
    const QPointer<media::VideoScreen> screen = player.controller();

    screen->closeButton()->sendActions(ui::Control::Event::TouchUpInside);
    presenter.dismissViewController(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(finished, 1);
}

} // namespace
