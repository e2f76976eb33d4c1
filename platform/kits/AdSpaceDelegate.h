#pragma once

// What an ad space tells its owner about its ads. Called on the GUI thread.

#include "platform/foundation/Error.h"
#include "platform/kits/Ad.h"

namespace kits {

class AdSpace;

class AdSpaceDelegate {
public:
    virtual ~AdSpaceDelegate() = default;
    // An ad arrived and is shown; its size is in the space's currentAdInfo().
    virtual void adSpaceWillPresentAd(AdSpace* adSpace, AdFormat format) = 0;
    virtual void adSpaceDidNotReceiveAd(AdSpace* adSpace) = 0;
    virtual void adSpaceRequestFailed(AdSpace* adSpace, const foundation::Error& error) = 0;
    // The user closed the ad on show; the space shows nothing until it runs an ad again.
    virtual void adSpaceDidCloseAd(AdSpace* adSpace, AdFormat format) = 0;
};

} // namespace kits
