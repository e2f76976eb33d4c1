#pragma once

// Colours from 0-255 components, and small colour utilities.

#include <array>
#include <optional>

#include <QColor>
#include <QString>

class QVColor {
public:
    static QColor rgbColorWithRed(int red, int green, int blue);
    static QColor rgbColorWithRed(int red, int green, int blue, int alpha);
    // Six hexadecimal digits, red first; nothing for any other text.
    static std::optional<QColor> colorFromHex(const QString& hex);
    static QColor randomColorWithAlpha(double alpha);

    static std::array<double, 3> getRGB(const QColor& color);
    static double intensity(const QColor& color);
    static QColor scaleColorWithFactor(const QColor& color, float factor);
};
