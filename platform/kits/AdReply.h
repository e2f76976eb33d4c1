#pragma once

// What one ad request came to: an ad, no ad for the slot, or a failure.

#include "platform/foundation/Error.h"
#include "platform/kits/Ad.h"

namespace kits {

struct AdReply {
    enum class Outcome { Loaded, NoAd, Failed };

    Outcome outcome = Outcome::NoAd;
    Ad ad;
    foundation::Error error;

    static AdReply loaded(Ad ad) { return {Outcome::Loaded, std::move(ad), {}}; }
    static AdReply noAd() { return {}; }
    static AdReply failed(foundation::Error error) { return {Outcome::Failed, {}, std::move(error)}; }
};

} // namespace kits
