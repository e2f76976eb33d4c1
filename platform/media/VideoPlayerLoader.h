#pragma once

// Makes the video screens from the video player module, loaded with the first video. Where the
// module cannot be loaded, the screen says that no video can be played, and the log has the loader's
// reason. GUI thread only.

#include <QUrl>

namespace media {

class VideoScreen;

class VideoPlayerLoader {
public:
    // The caller owns the screen.
    static VideoScreen* makeVideoScreen(const QUrl& url);
};

} // namespace media
