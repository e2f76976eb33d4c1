#pragma once

// The video screen of the video player module: plays one address as soon as it can. When this
// machine lacks what playback needs, or the player fails on the video, the screen shows why in place
// of the video. GUI thread only; the controller owns its media player and audio output.

#include <QMediaPlayer>

#include "platform/media/VideoScreen.h"

class QAudioOutput;

namespace media {

class VideoFrameView;

class VideoPlayerController final : public VideoScreen {
    Q_OBJECT

public:
    explicit VideoPlayerController(const QUrl& url);

    // nullptr when this machine cannot play videos.
    QMediaPlayer* mediaPlayer() const { return m_player; }

    void viewDidLoad() override;

private:
    QWidget* videoOutput() const override;
    void stopVideo() override;
    void createPlayer();

    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audioOutput = nullptr;
    VideoFrameView* m_videoView = nullptr;
};

} // namespace media
