#include <gtest/gtest.h>

#include <QMediaPlayer>

#include "platform/foundation/ManualClock.h"
#include "platform/media/ScreenMoviePlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"

namespace {

class ScreenMoviePlayerTest : public testing::Test {
protected:
    ScreenMoviePlayerTest() {
        presenter.view()->setFrame(QRectF(0, 0, 320, 548));
        presenter.beginAppearanceTransition(true, false);
        presenter.endAppearanceTransition();
    }

    foundation::ManualClockScope clock;
    ui::ViewController presenter;
    media::ScreenMoviePlayer player;
};

TEST_F(ScreenMoviePlayerTest, PresentsTheVideoScreenForTheAddress) {
    const QUrl address(QStringLiteral("https://video.example.no/film.mp4"));
    ASSERT_TRUE(player.play(address, &presenter));

    ASSERT_NE(player.controller(), nullptr);
    EXPECT_EQ(presenter.presentedViewController(), player.controller());
    EXPECT_EQ(player.controller()->mediaPlayer()->source(), address);
}

TEST_F(ScreenMoviePlayerTest, TheCloseButtonEndsTheVideoAndClosingTakesTheScreenAway) {
    player.play(QUrl(QStringLiteral("https://video.example.no/film.mp4")), &presenter);
    int finished = 0;
    QObject::connect(&player, &media::MoviePlayer::finished, &presenter, [&finished] { ++finished; });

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

} // namespace
