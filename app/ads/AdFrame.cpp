/*
 * Turns the width and height in an ad's info map into a frame: the height is scaled to the
 * screen's width, and when that passes the limit both sides are divided by the overshoot ratio and
 * the frame is centred horizontally. Each step is logged at verbose level.
 */
#include "AdFrame.h"

#include <limits>

#include "platform/foundation/Log.h"

namespace {

const QString kAdLayoutKey = QStringLiteral("adLayout");

// The reply's number truncated to a pixel count; none when it is not a number from 1 to the
// largest int, so that the arithmetic below stays within qint64.
std::optional<qint64> pixelCount(const QVariant& value) {
    const double number = value.toDouble();
    // NaN fails both comparisons and is refused; a missing or non-numeric value reads as 0 and is
    // refused too.
    if (!(number >= 1 && number <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return qint64(number);
}

} // namespace

std::optional<QRectF> AdFrame::forAd(const QVariantMap& adInfo, const QSizeF& screen, qint64 heightLimit) {
    const QVariantMap layout = adInfo.value(kAdLayoutKey).toMap();
    const std::optional<qint64> width = pixelCount(layout.value(QStringLiteral("width")));
    const std::optional<qint64> height = pixelCount(layout.value(QStringLiteral("height")));
    if (!width || !height)
        return std::nullopt;
    foundation::Log::verbose(QStringLiteral("Valid size for ad: %1, %2").arg(*width).arg(*height));
    // Example: a 300x50 ad on a 320-wide screen gives 53.33, truncated to 53.
    const auto scaledHeight = qint64(double(*height) * screen.width() / double(*width));
    foundation::Log::verbose(QStringLiteral("Scaled ad height: %1").arg(scaledHeight));
    if (scaledHeight <= heightLimit)
        return QRectF(0, 0, screen.width(), qreal(scaledHeight));
    // Example: scaled height 120, limit 100, width 320: scale 1.2, width 266, height 100, x
    // (320-266)/2 = 27.
    const double scale = double(scaledHeight) / double(heightLimit);
    const auto reducedWidth = qint64(screen.width() / scale);
    const auto reducedHeight = qint64(double(scaledHeight) / scale);
    const auto x = qint64((screen.width() - double(reducedWidth)) * 0.5);
    foundation::Log::verbose(QStringLiteral("scale: %1").arg(scale));
    foundation::Log::verbose(QStringLiteral("width: %1").arg(reducedWidth));
    foundation::Log::verbose(QStringLiteral("height: %1").arg(reducedHeight));
    return QRectF(qreal(x), 0, qreal(reducedWidth), qreal(reducedHeight));
}
