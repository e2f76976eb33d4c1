#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QMediaPlayer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "support/DeviceScope.h"
#include "support/EventLoop.h"
#include "support/KeyPress.h"
#include "devserver/DevServer.h"
#include "platform/foundation/ManualClock.h"
#include "platform/media/ScreenMoviePlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace {

// GStreamer's environment variables, set until the test ends. GStreamer reads them once per
// process, so a test that sets them plays its video in a child process, which starts with them.
class GStreamerEnvironment {
public:
    ~GStreamerEnvironment() {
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

    // In a child process: plays the video, waits for its end or its failure, and exits telling on
    // stderr what the screen shows.
    [[noreturn]] void playAndTellWhatTheScreenShows(const char* path) {
        player.play(address(path), &presenter);
        waitForTheVideo();
        const ui::Label* error = player.controller()->errorLabel();
        std::fprintf(stderr, "shown: \"%s\", finished: %d\n",
                     error->isHidden() ? "" : qPrintable(error->text()), finished);
        gstreamer.removeFolder();
        std::_Exit(0);
    }

    GStreamerEnvironment gstreamer;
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

TEST_F(ScreenMoviePlayerTest, AVideoThatFailsShowsItsErrorUntilTheUserClosesIt) {
    player.play(address("media/videos/5200009.webm"), &presenter);

    ASSERT_TRUE(waitForTheVideo());
    EXPECT_FALSE(player.controller()->errorLabel()->isHidden());
    EXPECT_NE(player.controller()->errorLabel()->text(), "");
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(presenter.presentedViewController(), player.controller());

    player.controller()->closeButton()->sendActions(ui::Control::Event::TouchUpInside);
    EXPECT_EQ(finished, 1);
}

TEST_F(ScreenMoviePlayerTest, WithoutGStreamerPluginsTheScreenTellsWhyInsteadOfCrashing) {
    gstreamer.setWithoutPlugins();

    EXPECT_EXIT(playAndTellWhatTheScreenShows("media/videos/5200009.mp4"), testing::ExitedWithCode(0),
                "shown: \"This video cannot be played: GStreamer elements are missing "
                "\\(input-selector, queue, .*, autoaudiosink\\)\\.\", finished: 0");
}

TEST_F(ScreenMoviePlayerTest, WithoutTheVideosDecoderTheScreenShowsThePlayersError) {
    gstreamer.set("GST_PLUGIN_FEATURE_RANK", "avdec_mpeg4:NONE");

    EXPECT_EXIT(playAndTellWhatTheScreenShows("media/videos/5200009.mp4"), testing::ExitedWithCode(0),
                "shown: \"[^\"]+\", finished: 0");
}

} // namespace
