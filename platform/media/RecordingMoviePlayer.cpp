/*
 * Records the call and marks the video as showing; plays nothing.
 */
#include "RecordingMoviePlayer.h"

namespace media {

void RecordingMoviePlayer::start(const QUrl& url, ui::ViewController* over) {
    m_played.append(url);
    m_shownOver = over;
    m_showing = true;
}

} // namespace media
