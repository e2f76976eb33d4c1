#pragma once

// Phone or tablet, and system-version thresholds, as the device reports them. GUI thread only.

class Is {
public:
    static bool iPad();
    // Also true when the device reports no idiom.
    static bool iPhone();
    static bool version7OrHigher();
    static bool version6OrHigher();
};
