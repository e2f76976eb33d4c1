#pragma once

// The video screen of the video player module: plays one address as soon as it can. When this
// machine lacks what playback needs, the player fails on the video, its frames are larger than the
// player takes, or no new frame has come for a while, the screen says so in Norwegian in place of the
// video (the player's own words go to the log). GUI thread only; the controller owns its media player
// and audio output.

#include <QMediaPlayer>
#include <QPointer>

#include "platform/foundation/Clock.h"
#include "platform/media/VideoScreen.h"

class QAudioOutput;

namespace media {

class VideoFrameView;

class VideoPlayerController final : public VideoScreen {
    Q_OBJECT

public:
    // How long the video may go without a new frame, from the start or from the last frame, before
    // the screen says it has stopped.
    static constexpr qint64 kStallWaitMs = 10000;

    explicit VideoPlayerController(const QUrl& url);
    // The player and the frame view go after this part of the screen, with the base class's view and
    // children, and tell of it on the way (a last empty frame, a stop): nothing of that reaches the
    // screen any more.
    ~VideoPlayerController() override;

    // nullptr when this machine cannot play videos.
    QMediaPlayer* mediaPlayer() const { return m_player; }

    void viewDidLoad() override;

private:
    QWidget* videoOutput() const override;
    void stopVideo() override;
    void createPlayer();
    void showPlayerError(QMediaPlayer::Error error, const QString& errorString);
    void waitForTheNextFrame();

    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audioOutput = nullptr;
    // The view goes with the screen's view, which may go before the screen.
    QPointer<VideoFrameView> m_videoView;
    foundation::DelayedCall m_stallWait;
};

} // namespace media
