#pragma once

// Keeps the memory of a video's frames from staying with the process once the video has closed.
// GStreamer's threads allocate each frame as a block of megabytes (12 MB for one of 3840x2160). glibc
// serves a block that large from the system and gives it back when it is freed, but then raises its
// threshold for doing so to the size of that block: from then on the frames come from the allocator's
// arenas, one for each thread that plays, which keep them after the video has closed (a 3840x2160
// clip played again and again kept 120 MB more after the third play, and more on a machine of more
// threads). Held at glibc's starting threshold, every block of 128 KB or more goes back to the system
// when it is freed.

namespace media {

class FrameMemory {
public:
    // For the whole process, from now on; calling it again changes nothing. GUI thread only.
    static void giveBackWhenFreed();
};

} // namespace media
