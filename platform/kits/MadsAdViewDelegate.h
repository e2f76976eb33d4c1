#pragma once

// What a zone ad view tells its owner. Called on the GUI thread.

#include "platform/foundation/Error.h"

namespace kits {

class MadsAdView;

class MadsAdViewDelegate {
public:
    virtual ~MadsAdViewDelegate() = default;
    // An ad arrived and is shown in the view.
    virtual void didReceiveAd(MadsAdView* adView) = 0;
    virtual void didFailToReceiveAd(MadsAdView* adView, const foundation::Error& error) = 0;
    // The view was told to stop everything; it shows and loads nothing more.
    virtual void didStopEverything(MadsAdView* /*adView*/) {}
};

} // namespace kits
