#include "FrameMemory.h"

#include <malloc.h>

namespace media {

namespace {
// glibc's own starting threshold (DEFAULT_MMAP_THRESHOLD_MIN); setting it stops glibc from raising it.
constexpr int kMmapThresholdBytes = 128 * 1024;
} // namespace

void FrameMemory::giveBackWhenFreed() {
    mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
}

} // namespace media
