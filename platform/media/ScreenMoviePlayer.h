#pragma once

// The movie player of the app: presents a video screen over the given screen and takes it away when
// the video ends. GUI thread only; the presenting screen owns the video screen.

#include <QPointer>

#include "MoviePlayer.h"
#include "VideoScreen.h"

namespace media {

class ScreenMoviePlayer final : public MoviePlayer {
    Q_OBJECT

public:
    void close() override;
    VideoScreen* controller() const { return m_controller; }

protected:
    void start(const QUrl& url, ui::ViewController* over) override;

private:
    QPointer<VideoScreen> m_controller;
};

} // namespace media
