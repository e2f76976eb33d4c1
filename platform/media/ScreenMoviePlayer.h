#pragma once

// The movie player of the app: presents a VideoPlayerController over the given screen and takes
// it away when the video ends. GUI thread only; the presenting screen owns the video screen.

#include <QPointer>

#include "MoviePlayer.h"
#include "VideoPlayerController.h"

namespace media {

class ScreenMoviePlayer final : public MoviePlayer {
    Q_OBJECT

public:
    void close() override;
    VideoPlayerController* controller() const { return m_controller; }

protected:
    void start(const QUrl& url, ui::ViewController* over) override;

private:
    QPointer<VideoPlayerController> m_controller;
};

} // namespace media
