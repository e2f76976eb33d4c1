#pragma once

// Whether this machine can play videos, and through which of Qt's media backends. Qt's GStreamer
// backend builds every player from a fixed set of GStreamer elements and crashes when one of them is
// not installed, so the video screen asks here before it makes a player; the answer goes to the log,
// and the screen says in Norwegian that no video can be played here. The frame size guard holds in
// GStreamer's pipelines alone, so the players play through that backend whatever the environment
// names.

#include <QString>

namespace media {

class PlaybackSupport {
public:
    // Why no video can be played here, naming the missing GStreamer elements; "" when videos can be
    // played.
    static QString unavailableReason();
    // Qt takes the backend that QT_MEDIA_BACKEND names as it makes its first player, and keeps it for
    // the process: this names GStreamer's, before the first player. GUI thread only.
    static void playThroughGStreamer();
};

} // namespace media
