#pragma once

// A test double: records every address it is asked to play and the screen it was shown over,
// plays nothing, and ends its video when the test says so. GUI thread only.

#include <QList>
#include <QPointer>

#include "MoviePlayer.h"
#include "platform/ui/ViewController.h"

namespace media {

class RecordingMoviePlayer final : public MoviePlayer {
    Q_OBJECT

public:
    void close() override { m_showing = false; }

    const QList<QUrl>& played() const { return m_played; }
    ui::ViewController* shownOver() const { return m_shownOver; }
    bool isShowing() const { return m_showing; }
    // As when the video plays to its end or the user leaves full screen.
    void endVideo() { emit finished(); }

protected:
    void start(const QUrl& url, ui::ViewController* over) override;

private:
    QList<QUrl> m_played;
    QPointer<ui::ViewController> m_shownOver;
    bool m_showing = false;
};

} // namespace media
