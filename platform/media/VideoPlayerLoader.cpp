/*
 * Loads the video player module on the first call only and reuses that result. When the module has
 * no factory function, a plain VideoScreen gets the loader's error.
 */
#include "VideoPlayerLoader.h"

#include "VideoScreen.h"
#include "platform/foundation/ModuleLoader.h"

namespace media {

VideoScreen* VideoPlayerLoader::makeVideoScreen(const QUrl& url) {
    static const auto module = foundation::ModuleLoader::load<VideoScreen*(const QUrl&)>(
        QStringLiteral(VIDEO_PLAYER_MODULE), "createVideoPlayerController");
    if (!module.function)
        return new VideoScreen(url, module.error);
    return module.function(url);
}

} // namespace media
