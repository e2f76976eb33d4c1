// Feeds arbitrary bytes to the picture decoder as a reply or a cache brings them: the format check, the
// bound on the work, the header's size and the decode itself. The bound is a map tile's, so that every
// input decodes within milliseconds; a picture the decoder gives keeps within it.

#include "platform/ui/ImageDecoder.h"

#include "FuzzInput.h"

using ui::ImageDecoder;

namespace {

constexpr ImageDecoder::Bound kTileBound{.side = 256, .pixels = 256 * 256};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const QImage image = ImageDecoder::decode(input.bytes(), kTileBound);
    FuzzInput::require(image.isNull() ||
                           (image.width() <= kTileBound.side && image.height() <= kTileBound.side),
                       "a picture keeps within the bound");
    return 0;
}
