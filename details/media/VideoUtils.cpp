/*
 * Plays video addresses through one movie player, an installed one or else the built-in screen
 * player, and remembers the address that plays. showVideoUrl stops whatever plays, starts the new
 * address over the front-most controller, listens for the player's end and logs a "video" event
 * with the entry id. stopPlaying is the single place that clears the address, drops the player's
 * connections and closes it, so a finished video, a new request and a player swap all end play the
 * same way.
 */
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
    // Stops first, while moviePlayer() still returns the old player, so that player is the one
    // disconnected and closed.
    stopPlaying();
    m_installedPlayer = player;
}

media::MoviePlayer* VideoUtils::moviePlayer() {
    // The guarded pointer turns null when the installed player is destroyed, falling back to the
    // screen player.
    if (m_installedPlayer)
        return m_installedPlayer;
    return &m_screenPlayer;
}

bool VideoUtils::canShowVideoUrl(const QString& videoUrl) {
    return media::MoviePlayer::isPlayable(QUrl(videoUrl));
}

void VideoUtils::showVideoUrl(const QString& videoUrl, const QString& entryId) {
    // A second tap on the video while it comes in, as a double click gives, would replace it with a
    // screen that cannot come in over the one going.
    if (!canShowVideoUrl(videoUrl) || videoUrl == m_playingUrl)
        return;
    AppDelegate* delegate = AppDelegate::appDelegate();
    // Without an app delegate the player gets a null front controller.
    ui::ViewController* front = delegate ? delegate->frontMostController() : nullptr;
    stopPlaying();
    media::MoviePlayer* player = moviePlayer();
    // On failure the address stays empty, nothing is connected and nothing is logged.
    if (!player->play(QUrl(videoUrl), front))
        return;
    m_playingUrl = videoUrl;
    // Connected only once per play: stopPlaying disconnects before the next play can connect
    // again.
    connect(player, &media::MoviePlayer::finished, this, &VideoUtils::moviePlayBackDidFinish);
    SharedClientLogger::logWithType(kVideoEventType, entryId);
}

void VideoUtils::moviePlayBackDidFinish() {
    stopPlaying();
}

void VideoUtils::stopPlaying() {
    // With nothing playing the player is neither disconnected nor closed.
    if (m_playingUrl.isEmpty())
        return;
    m_playingUrl.clear();
    media::MoviePlayer* player = moviePlayer();
    disconnect(player, nullptr, this, nullptr);
    player->close();
}
