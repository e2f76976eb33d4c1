#pragma once

// Plays a video address full screen over the front-most screen and logs the usage event "video".
// One process-wide instance, made on first use, living until the process ends. GUI thread only;
// the installed movie player is not owned.

#include <QObject>
#include <QPointer>

#include "platform/media/ScreenMoviePlayer.h"

class VideoUtils : public QObject {
    Q_OBJECT

public:
    static VideoUtils& sharedInstance();

    // Whether the player takes the address: an http or https one.
    static bool canShowVideoUrl(const QString& videoUrl);
    // Plays nothing for an address the player does not take, nor for the one that plays already.
    void showVideoUrl(const QString& videoUrl, const QString& entryId);
    // The end of the video, played out or left by the user: the player goes away.
    void moviePlayBackDidFinish();

    // Installs a player (not owned), such as a RecordingMoviePlayer in tests; nullptr restores
    // the screen player.
    void setMoviePlayer(media::MoviePlayer* player);
    bool isPlaying() const { return !m_playingUrl.isEmpty(); }

private:
    VideoUtils();
    media::MoviePlayer* moviePlayer();
    void stopPlaying();

    media::ScreenMoviePlayer m_screenPlayer;
    QPointer<media::MoviePlayer> m_installedPlayer;
    // The address of the video that plays; empty while none does.
    QString m_playingUrl;
};
