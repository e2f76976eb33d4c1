#pragma once

// The app's typeface, Open Sans, in its three weights. The font files are loaded on first use.
// Sizes are in points, one point being one pixel, without hinting, so text measures the same in
// tests and on screen. GUI thread only.

#include <QFont>

namespace ui {

class Fonts {
public:
    enum class Weight { Regular, Semibold, Bold };

    static QFont font(Weight weight, qreal pointSize);
    // The weight of a font made by font(); Regular for any other font.
    static Weight weightOf(const QFont& font);
};

} // namespace ui
