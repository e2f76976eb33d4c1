#pragma once

// System-version and screen checks on the device the app runs as. GUI thread only.

#include <QString>

class QVDevice {
public:
    static bool isVersion8OrHigher();
    static bool isVersion7OrHigher();
    static bool isVersion6OrHigher();
    static bool isNotVersion8OrHigher() { return !isVersion8OrHigher(); }
    static bool isNotVersion7OrHigher() { return !isVersion7OrHigher(); }
    static bool isNotVersion6OrHigher() { return !isVersion6OrHigher(); }

    // The screen is at least 568 points high, as from the 4-inch phones on.
    static bool screenSize4InchesOrTaller();
    static bool isPhone();
    static bool isTablet();

private:
    // Compared number by number, missing numbers as 0: "10.3" is above "8.0", "8" equals it.
    static bool isSystemVersionAtLeast(const QString& version);
};
