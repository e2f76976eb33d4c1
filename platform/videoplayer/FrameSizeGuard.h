#pragma once

// Keeps the video pipelines of the process from making frames larger than a bound. The frame size is
// read from the caps on the pads that bring frames: those a demuxer sends out (the container's word,
// and the only one on raw video, which goes from the container to the screen undecoded) and those a
// decoder is handed and sets on its output (the container's or the parser's word, before a frame is
// decoded, then the stream's own, after one frame at most). A stream beyond the bound fails there,
// with kRefusal as its error message. Qt's media player gives no hook into the pipeline it builds, so
// the guard meets each demuxer and decoder as GStreamer makes them, through GStreamer's tracing hooks;
// it holds on Qt's GStreamer backend alone, which the player module plays through (PlaybackSupport).
// Decoders take one frame at a time, so a stream whose container hides its size is refused before
// more than that frame is decoded.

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
    // Guards the elements made from now on; GStreamer must have been initialised. Once per process
    // is enough; later calls do nothing. GUI thread only.
    static void install();
};

} // namespace media
