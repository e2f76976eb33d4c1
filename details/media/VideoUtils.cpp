#include "VideoUtils.h"

#include <QUrl>

#include "app/AppDelegate.h"
#include "client/logging/SharedClientLogger.h"

namespace {
const QString kVideoEventType = QStringLiteral("video");
} // namespace

VideoUtils::VideoUtils() = default;

VideoUtils& VideoUtils::sharedInstance() {
    static VideoUtils* const instance = new VideoUtils;
    return *instance;
}

void VideoUtils::setMoviePlayer(media::MoviePlayer* player) {
    stopPlaying();
    m_installedPlayer = player;
}

media::MoviePlayer* VideoUtils::moviePlayer() {
    if (m_installedPlayer)
        return m_installedPlayer;
    return &m_screenPlayer;
}

bool VideoUtils::canShowVideoUrl(const QString& videoUrl) {
    return media::MoviePlayer::isPlayable(QUrl(videoUrl));
}

void VideoUtils::showVideoUrl(const QString& videoUrl, const QString& entryId) {
    if (!canShowVideoUrl(videoUrl))
        return;
    AppDelegate* delegate = AppDelegate::appDelegate();
    ui::ViewController* front = delegate ? delegate->frontMostController() : nullptr;
    stopPlaying();
    media::MoviePlayer* player = moviePlayer();
    if (!player->play(QUrl(videoUrl), front))
        return;
    m_playing = true;
    connect(player, &media::MoviePlayer::finished, this, &VideoUtils::moviePlayBackDidFinish);
    SharedClientLogger::logWithType(kVideoEventType, entryId);
}

void VideoUtils::moviePlayBackDidFinish() {
    stopPlaying();
}

void VideoUtils::stopPlaying() {
    if (!m_playing)
        return;
    m_playing = false;
    media::MoviePlayer* player = moviePlayer();
    disconnect(player, nullptr, this, nullptr);
    player->close();
}
