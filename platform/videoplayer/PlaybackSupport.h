#pragma once

// Whether this machine can play videos. Qt's GStreamer media backend builds every player from a
// fixed set of GStreamer elements and crashes when one of them is not installed, so the video
// screen asks here before it makes a player; the answer goes to the log, and the screen says in
// Norwegian that no video can be played here.

#include <QString>

namespace media {

class PlaybackSupport {
public:
    // Why no video can be played here, naming the missing GStreamer elements; "" when videos can be
    // played (also when Qt is told to use another media backend).
    static QString unavailableReason();
};

} // namespace media
