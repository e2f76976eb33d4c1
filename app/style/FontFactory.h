#pragma once

// The app's fonts by point size: Open Sans ("OpenSans-Bold", "OpenSans-SemiBold",
// "OpenSans-Regular") and the platform's system font. GUI thread only.

#include <QFont>

class FontFactory {
public:
    static QFont font_OpenSansBoldWithSize(double size);
    static QFont font_OpenSansSemiBoldWithSize(double size);
    static QFont font_OpenSansRegularWithSize(double size);
    static QFont font_SystemBoldWithSize(double size);
    static QFont font_SystemRegularWithSize(double size);
};
