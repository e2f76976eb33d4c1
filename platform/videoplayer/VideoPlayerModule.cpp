// The entry point of the video player module, which the app loads when it shows its first video.

#include "VideoPlayerController.h"

extern "C" Q_DECL_EXPORT media::VideoScreen* createVideoPlayerController(const QUrl& url) {
    return new media::VideoPlayerController(url);
}
