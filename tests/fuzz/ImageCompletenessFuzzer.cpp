// Feeds arbitrary bytes to the check that an image runs to its format's end, as a downloaded or
// cached body reaches it.

#include "platform/foundation/ImageCompleteness.h"

#include "FuzzInput.h"

using foundation::ImageCompleteness;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    if (ImageCompleteness::isWhole(input.bytes()))
        FuzzInput::require(ImageCompleteness::isWhole(input.bytes() + "\xff\xd9;IEND"),
                           "bytes after a whole image leave it whole");
    return 0;
}
