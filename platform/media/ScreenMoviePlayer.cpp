/*
 * Keeps at most one presented video screen: starting again dismisses the previous one without
 * animation, and close dismisses it with animation.
 */
#include "ScreenMoviePlayer.h"

#include "VideoPlayerLoader.h"

namespace media {

void ScreenMoviePlayer::start(const QUrl& url, ui::ViewController* over) {
    if (m_controller)
        m_controller->dismissViewController(false);
    m_controller = VideoPlayerLoader::makeVideoScreen(url);
    connect(m_controller, &VideoScreen::finished, this, &MoviePlayer::finished);
    over->presentViewController(m_controller, true);
}

void ScreenMoviePlayer::close() {
    if (!m_controller)
        return;
    // Disconnected first, so any later finished signal from the screen no longer reaches this
    // player's listeners.
    m_controller->disconnect(this);
    m_controller->dismissViewController(true);
    m_controller = nullptr;
}

} // namespace media
