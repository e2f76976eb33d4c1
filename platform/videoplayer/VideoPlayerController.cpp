#include "VideoPlayerController.h"

#include <QAudioOutput>

#include "PlaybackSupport.h"
#include "VideoFrameView.h"
#include "platform/ui/View.h"

namespace media {

VideoPlayerController::VideoPlayerController(const QUrl& url)
    : VideoScreen(url, PlaybackSupport::unavailableReason()) {
    // Qt's player crashes on a machine without the media elements it is made of.
    if (canPlay())
        createPlayer();
}

void VideoPlayerController::createPlayer() {
    m_player = new QMediaPlayer(this);
    m_audioOutput = new QAudioOutput(this);
    m_player->setAudioOutput(m_audioOutput);
    m_player->setSource(url());
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            finish();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& errorString) { showError(errorString); });
}

void VideoPlayerController::viewDidLoad() {
    if (m_player) {
        m_videoView = new VideoFrameView(view());
        m_player->setVideoSink(m_videoView->videoSink());
    }
    VideoScreen::viewDidLoad();
    if (canPlay())
        m_player->play();
}

QWidget* VideoPlayerController::videoOutput() const {
    return m_videoView;
}

void VideoPlayerController::stopVideo() {
    if (m_player)
        m_player->stop();
}

} // namespace media
