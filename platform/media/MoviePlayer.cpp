/*
 * Checks the address and the screen, then hands playback to the subclass's start().
 */
#include "MoviePlayer.h"

namespace media {

bool MoviePlayer::isPlayable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool MoviePlayer::play(const QUrl& url, ui::ViewController* over) {
    // start() only ever sees a screen and an http or https address.
    if (!over || !isPlayable(url))
        return false;
    start(url, over);
    return true;
}

} // namespace media
