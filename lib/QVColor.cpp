/*
 * Builds colours from 0-255 components by dividing each by 255 into the 0-1 range that
 * QColor::fromRgbF takes, and reads colours back as 0-1 fractions for an intensity value and for
 * brightening or darkening. Every method is static and keeps no state; the hex and random helpers
 * both go through the component constructors.
 */
#include "QVColor.h"

#include <algorithm>

#include <algorithm>

#include <QRandomGenerator>

QColor QVColor::rgbColorWithRed(int red, int green, int blue) {
    return QColor::fromRgbF(float(red / 255.0), float(green / 255.0), float(blue / 255.0), 1.0f);
}

QColor QVColor::rgbColorWithRed(int red, int green, int blue, int alpha) {
    return QColor::fromRgbF(float(red / 255.0), float(green / 255.0), float(blue / 255.0),
                            float(alpha / 255.0));
}

std::optional<QColor> QVColor::colorFromHex(const QString& hex) {
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    if (hex.size() != 6 || !ok)
        return std::nullopt;
    // For "ff8000" the value is 0xff8000: red 0xff = 255, green 0x80 = 128, blue 0x00 = 0, fully
    // opaque.
    return rgbColorWithRed(int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff));
}

QColor QVColor::randomColorWithAlpha(double alpha) {
    QRandomGenerator* random = QRandomGenerator::global();
    // bounded(255) returns 0 to 254, so no component reaches 255; an alpha of 0.5 gives int(127.5)
    // = 127.
    return rgbColorWithRed(random->bounded(255), random->bounded(255), random->bounded(255),
                           int(alpha * 255));
}

std::array<double, 3> QVColor::getRGB(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF()};
}

double QVColor::intensity(const QColor& color) {
    const auto [red, green, blue] = getRGB(color);
    // Rec. 709 luminance weights on the 0-1 components: white gives 1.0, pure green 0.7152.
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
}

QColor QVColor::scaleColorWithFactor(const QColor& color, float factor) {
    const auto [red, green, blue] = getRGB(color);
    // Each component is multiplied and then clamped to 0-1, so a factor of 1.5 on 0.8 gives 1.0,
    // not 1.2; the result's alpha is always opaque.
    const auto scaled = [factor](double component) {
        return float(std::clamp(component * factor, 0.0, 1.0));
    };
    return QColor::fromRgbF(scaled(red), scaled(green), scaled(blue), 1.0f);
}
