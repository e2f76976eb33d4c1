// Feeds arbitrary bytes, as the ad endpoint's JSON reply, to the ad reader. An ad it reads has an http or
// https picture and no click URL of another scheme.

#include <optional>

#include "platform/kits/HttpAdSource.h"

#include "FuzzInput.h"

using kits::HttpAdSource;

namespace {

const QUrl kReplyUrl(QStringLiteral("https://ads.example.test/ad?sid=slot"));

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const std::optional<HttpAdSource::Listing> listing = HttpAdSource::readListing(input.bytes(), kReplyUrl);
    if (!listing)
        return 0;
    FuzzInput::require(HttpAdSource::isWebUrl(listing->imageUrl),
                       "the picture is fetched over http or https");
    FuzzInput::require(listing->ad.clickUrl.isEmpty() || HttpAdSource::isWebUrl(listing->ad.clickUrl),
                       "a tap leads only to an http or https URL");
    return 0;
}
