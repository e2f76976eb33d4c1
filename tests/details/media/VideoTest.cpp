/*
 * Tests video playback on the details page through the shared VideoUtils, with a recording movie
 * player installed so nothing really plays. The fixture turns on the shared client logger and
 * saves the "video" events already queued, so each test checks only the events it adds. Tapping a
 * video section must play the video over the front-most controller and log the video's id. The
 * refused addresses must cause neither playback nor a log entry. A separate test checks the
 * section's layout as its frame changes.
 */
#include <gtest/gtest.h>

#include "client/images/ImageView.h"
#include "client/logging/SharedClientLogger.h"
#include "client/model/Video.h"
#include "details/media/VideoUtils.h"
#include "details/media/VideoView.h"
#include "platform/ui/ImageView.h"
#include "../LaunchedApp.h"
#include "platform/media/RecordingMoviePlayer.h"
#include "platform/ui/TouchRouter.h"

namespace {

// A launched app, so there is a front-most screen to play over.
class VideoTest : public testing::Test {
protected:
    VideoTest() {
        VideoUtils::sharedInstance().setMoviePlayer(&m_player);
        SharedClientLogger::setEnabled(true);
        m_videoEventsBefore = videoEvents();
    }
    // Removes the recording player from the shared instance before the fixture destroys that
    // player.
    ~VideoTest() override { VideoUtils::sharedInstance().setMoviePlayer(nullptr); }

    // The data of every queued "video" event.
    static QStringList videoEvents() {
        QStringList data;
        for (const ClientEvent& event : SharedClientLogger::sharedLogger().eventCache().events()) {
            if (event.type == QLatin1String("video"))
                data.append(event.data);
        }
        return data;
    }

    LaunchedApp m_app;
    media::RecordingMoviePlayer m_player;
    QStringList m_videoEventsBefore;
};

TEST_F(VideoTest, TappingTheVideoSectionPlaysItsVideoOverTheFrontScreenAndLogsIt) {
    VideoView view(QRectF(0, 0, 300, 200));
    view.configureWithVideoDetails(Video{QStringLiteral("https://bilder.example.no/tommel.jpg"),
                                         QStringLiteral("https://video.example.no/film.mp4")},
                                   QStringLiteral("123456"));

    // Taps the middle of the section through the touch router, as a user would, instead of calling
    // the view's action directly.
    ui::TouchRouter::shared().tap(&view, QPointF(150, 100));

    EXPECT_EQ(m_player.played(), QList<QUrl>{QUrl(QStringLiteral("https://video.example.no/film.mp4"))});
    EXPECT_EQ(m_player.shownOver(), m_app.delegate.frontMostController());
    // Only the id given at configuration, "123456", is added as event data, and nothing else is
    // logged under "video".
    EXPECT_EQ(videoEvents(), m_videoEventsBefore + QStringList{QStringLiteral("123456")});
}

TEST_F(VideoTest, TheEndOfTheVideoTakesThePlayerAway) {
    VideoUtils::sharedInstance().showVideoUrl(QStringLiteral("http://video.example.no/film.mp4"), QString());
    ASSERT_TRUE(m_player.isShowing());

    // Ending playback must take the player away and clear the playing flag on the shared instance.
    m_player.endVideo();

    EXPECT_FALSE(m_player.isShowing());
    EXPECT_FALSE(VideoUtils::sharedInstance().isPlaying());
}

// The details page makes its video section with no frame and then gives it the page's width and a
// new one as its columns change: the thumbnail fills the section and the play symbol stands at its
// middle, at a phone's width as at a tablet's.
TEST(VideoViewTest, TheThumbnailFillsTheSectionAndThePlaySymbolStandsAtItsMiddle) {
    // Each size is laid out first at full width and then at half width on the same view, so a
    // second frame change must lay the subviews out again. The nonzero origin (12, 34) shows that
    // layout follows the bounds, not the frame.
    for (const QSizeF& size : {QSizeF(320, 180), QSizeF(346, 178), QSizeF(703, 180)}) {
        VideoView view;
        for (const qreal width : {size.width(), size.width() / 2}) {
            view.setFrame(QRectF(QPointF(12, 34), QSizeF(width, size.height())));
            EXPECT_EQ(view.thumbnailView()->frame(), view.bounds()) << width;
            EXPECT_EQ(view.playButton()->center(), view.bounds().center()) << width;
        }
    }
}

struct RefusedCase {
    const char* name;
    const char* address;
};

class VideoRefusedTest : public VideoTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(VideoRefusedTest, PlaysAndLogsNothing) {
    VideoUtils::sharedInstance().showVideoUrl(QString::fromUtf8(GetParam().address),
                                              QStringLiteral("123456"));

    EXPECT_TRUE(m_player.played().isEmpty());
    EXPECT_EQ(videoEvents(), m_videoEventsBefore);
    EXPECT_FALSE(VideoUtils::sharedInstance().isPlaying());
}

// The refused addresses are an empty one, three schemes other than http and https, and an https
// address with no host.
const RefusedCase kRefusedCases[] = {
    {"empty", ""},
    {"file", "file:///etc/passwd"},
    {"javascript", "javascript:alert(1)"},
    {"customScheme", "rtsp://video.example.no/film"},
    {"noHost", "https://"},
};
INSTANTIATE_TEST_SUITE_P(Addresses, VideoRefusedTest, testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
