/*
 * Builds the media player only when PlaybackSupport reports nothing missing, and sets up the
 * backend, the frame size guard and frame memory first. viewDidLoad hands the player the frame
 * view's sink, starts playback and arms a stall timer that each new frame restarts. The end of the
 * media finishes the screen. A player error or a stall puts a localized message in place of the
 * video.
 */
#include "VideoPlayerController.h"

#include <QAudioOutput>
#include <QVideoSink>

#include "FrameMemory.h"
#include "FrameSizeGuard.h"
#include "PlaybackSupport.h"
#include "VideoFrameView.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/View.h"

namespace media {

namespace {
// The player's errors come in GStreamer's words, English or the desktop's language; only the frame
// size guard's refusal is told apart.
const char* errorTextKey(const QString& errorString) {
    // Compares the whole message with the guard's refusal. Any other wording, including a
    // translated one, gets the general playback message.
    return errorString == QLatin1String(FrameSizeGuard::kRefusal) ? "VideoErrorFramesTooLarge"
                                                                  : "VideoErrorPlayback";
}
} // namespace

VideoPlayerController::VideoPlayerController(const QUrl& url)
    : VideoScreen(url, PlaybackSupport::unavailableReason()) {
    // Qt's player crashes on a machine without the media elements it is made of.
    if (canPlay()) {
        // These calls run before createPlayer. The backend is fixed as Qt makes its first player,
        // and the guard only sees elements made after install.
        PlaybackSupport::playThroughGStreamer();
        FrameSizeGuard::install();
        FrameMemory::giveBackWhenFreed();
        createPlayer();
    }
}

VideoPlayerController::~VideoPlayerController() {
    // The timer's callback captures this, so it is cancelled before the controller's members go.
    m_stallWait.cancel();
    if (m_player)
        m_player->disconnect(this);
    if (m_videoView)
        m_videoView->videoSink()->disconnect(this);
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
    connect(m_player, &QMediaPlayer::errorOccurred, this, &VideoPlayerController::showPlayerError);
}

void VideoPlayerController::viewDidLoad() {
    if (m_player) {
        // Made here rather than in the constructor because it needs the screen's view as parent.
        // With no player, videoOutput stays nullptr.
        m_videoView = new VideoFrameView(view());
        m_player->setVideoSink(m_videoView->videoSink());
        connect(m_videoView->videoSink(), &QVideoSink::videoFrameChanged, this,
                &VideoPlayerController::waitForTheNextFrame);
    }
    VideoScreen::viewDidLoad();
    if (canPlay()) {
        m_player->play();
        // The first wait begins with play, so a video that never yields a frame is reported after
        // kStallWaitMs (10 s). The sink connection above then restarts the wait on every frame.
        waitForTheNextFrame();
    }
}

void VideoPlayerController::showPlayerError(QMediaPlayer::Error error, const QString& errorString) {
    foundation::Log::debug(
        QStringLiteral("The video player failed (%1): %2").arg(int(error)).arg(errorString));
    showError(foundation::Strings::localized(errorTextKey(errorString)));
}

void VideoPlayerController::waitForTheNextFrame() {
    // Once hasEnded is true, late frames no longer arm a wait, so a finished screen is not given a
    // stall error.
    if (hasEnded())
        return;
    m_stallWait.start(kStallWaitMs, this,
                      [this] { showError(foundation::Strings::localized("VideoErrorStalled")); });
}

QWidget* VideoPlayerController::videoOutput() const {
    return m_videoView;
}

void VideoPlayerController::stopVideo() {
    m_stallWait.cancel();
    if (m_player)
        m_player->stop();
}

} // namespace media
