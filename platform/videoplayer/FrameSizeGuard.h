#pragma once

// Keeps every video decoder of the process from decoding frames larger than a bound. The frame size
// is read from the caps a decoder is handed (the container's or the parser's word, before a frame is
// decoded) and from the caps it sets on its output (the stream's own word, after one frame at most);
// a stream beyond the bound fails there, with kRefusal as its error message. Qt's media player gives
// no hook into the pipeline it builds, so the guard meets each decoder as GStreamer makes it, through
// GStreamer's tracing hooks. Decoders take one frame at a time, so a stream whose container hides
// its size is refused before more than that frame is decoded.

#include <QtGlobal>

namespace media {

class FrameSizeGuard {
public:
    // 4K UHD in either orientation: the largest frames that phones record and far above any phone's
    // or tablet's screen (the largest, 2732x2048, has 5.6 million pixels). One such frame takes
    // 12 MB decoded and 33 MB as the colour picture that is painted.
    static constexpr int kMaxSide = 3840;
    static constexpr qint64 kMaxPixels = qint64(3840) * 2160;
    // The error message of a stream refused for its frame size.
    static constexpr const char* kRefusal = "The video's frames are larger than the player takes.";

    static bool admits(int width, int height);
    // Guards the decoders made from now on; GStreamer must have been initialised. Once per process
    // is enough; later calls do nothing. GUI thread only.
    static void install();
};

} // namespace media
