#include <gtest/gtest.h>

#include <QMediaPlayer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "support/EventLoop.h"
#include "devserver/DevServer.h"
#include "platform/foundation/ManualClock.h"
#include "platform/media/ScreenMoviePlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace {

class ScreenMoviePlayerTest : public testing::Test {
protected:
    ScreenMoviePlayerTest() {
        presenter.view()->setFrame(QRectF(0, 0, 320, 548));
        presenter.beginAppearanceTransition(true, false);
        presenter.endAppearanceTransition();
        QObject::connect(&player, &media::MoviePlayer::finished, &presenter, [this] { ++finished; });
    }

    foundation::ManualClockScope clock;
    ui::ViewController presenter;
    media::ScreenMoviePlayer player;
    int finished = 0;
};

TEST_F(ScreenMoviePlayerTest, PresentsTheVideoScreenForTheAddress) {
    const QUrl address(QStringLiteral("https://video.example.no/film.mp4"));
    ASSERT_TRUE(player.play(address, &presenter));

    ASSERT_NE(player.controller(), nullptr);
    EXPECT_EQ(presenter.presentedViewController(), player.controller());
    ASSERT_NE(player.controller()->mediaPlayer(), nullptr)
        << player.controller()->errorLabel()->text().toStdString();
    EXPECT_EQ(player.controller()->mediaPlayer()->source(), address);
    EXPECT_TRUE(player.controller()->errorLabel()->isHidden());
}

TEST_F(ScreenMoviePlayerTest, TheCloseButtonEndsTheVideoAndClosingTakesTheScreenAway) {
    player.play(QUrl(QStringLiteral("https://video.example.no/film.mp4")), &presenter);

    player.controller()->closeButton()->sendActions(ui::Control::Event::TouchUpInside);
    player.close();
    clock.clock.advance(1000);

    EXPECT_EQ(finished, 1);
    EXPECT_EQ(presenter.presentedViewController(), nullptr);
}

TEST_F(ScreenMoviePlayerTest, RefusesAddressesThatAreNotWebAddresses) {
    EXPECT_FALSE(player.play(QUrl(QStringLiteral("file:///tmp/film.mp4")), &presenter));
    EXPECT_FALSE(player.play(QUrl(QStringLiteral("https://video.example.no/film.mp4")), nullptr));
    EXPECT_EQ(presenter.presentedViewController(), nullptr);
}

// Points GStreamer at an empty plugin folder and a registry of its own, as on a machine without
// GStreamer's plugins, until it goes.
class MachineWithoutGStreamerPlugins {
public:
    MachineWithoutGStreamerPlugins() {
        set("GST_PLUGIN_SYSTEM_PATH_1_0", m_folder.path());
        set("GST_PLUGIN_PATH_1_0", m_folder.path());
        set("GST_REGISTRY_1_0", m_folder.filePath(QStringLiteral("registry.bin")));
    }
    ~MachineWithoutGStreamerPlugins() {
        for (const auto& [name, value] : m_saved)
            value ? qputenv(name, *value) : qunsetenv(name);
    }
    void removeFolder() { m_folder.remove(); }

private:
    void set(const char* name, const QString& value) {
        m_saved.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv(name, value.toUtf8());
    }

    QTemporaryDir m_folder;
    QList<QPair<const char*, std::optional<QByteArray>>> m_saved;
};

// GStreamer looks for its plugins once per process, so the video is played in a child process
// of this test program that starts without them; it tells on stderr what its screen shows.
TEST_F(ScreenMoviePlayerTest, WithoutGStreamerPluginsTheScreenTellsWhyInsteadOfCrashing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MachineWithoutGStreamerPlugins machine;

    EXPECT_EXIT(
        {
            player.play(QUrl(QStringLiteral("https://video.example.no/film.mp4")), &presenter);
            const media::VideoPlayerController* video = player.controller();
            std::fprintf(stderr, "shown: %s, player: %s\n", qPrintable(video->errorLabel()->text()),
                         video->mediaPlayer() ? "made" : "none");
            machine.removeFolder();
            std::_Exit(video->errorLabel()->isHidden() ? 1 : 0);
        },
        testing::ExitedWithCode(0),
        "shown: This video cannot be played: GStreamer elements are missing "
        "\\(input-selector, queue, .*autoaudiosink\\)\\., player: none");
}

class ScreenMoviePlayerOnDevServerTest : public ScreenMoviePlayerTest {
protected:
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    QUrl address(const char* path) const {
        return server.baseUrl().resolved(QUrl(QString::fromLatin1(path)));
    }
    // Runs the event loop until the video has ended or failed.
    bool waitForTheVideo() {
        const media::VideoPlayerController* video = player.controller();
        return processEventsUntil([this, video] { return finished > 0 || !video->errorLabel()->isHidden(); });
    }

    devserver::DevServer server;
};

TEST_F(ScreenMoviePlayerOnDevServerTest, PlaysACompanyVideoToItsEnd) {
    player.play(address("media/videos/5200009.mp4"), &presenter);

    ASSERT_TRUE(waitForTheVideo());

    EXPECT_EQ(player.controller()->errorLabel()->text(), "");
    EXPECT_EQ(player.controller()->mediaPlayer()->mediaStatus(), QMediaPlayer::EndOfMedia);
    EXPECT_EQ(finished, 1);
}

TEST_F(ScreenMoviePlayerOnDevServerTest, AVideoThatFailsShowsItsErrorUntilTheUserClosesIt) {
    player.play(address("media/videos/5200009.webm"), &presenter);

    ASSERT_TRUE(waitForTheVideo());
    EXPECT_FALSE(player.controller()->errorLabel()->isHidden());
    EXPECT_NE(player.controller()->errorLabel()->text(), "");
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(presenter.presentedViewController(), player.controller());

    player.controller()->closeButton()->sendActions(ui::Control::Event::TouchUpInside);
    EXPECT_EQ(finished, 1);
}

} // namespace
