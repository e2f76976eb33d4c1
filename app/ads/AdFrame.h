#pragma once

// Where an ad goes on the screen: the screen's width at the ad's own aspect ratio, from the
// "adLayout" entry ({"width", "height"}) of the information the ad network sent with it. An ad
// higher than the limit is reduced to it and centred. Every truncation is toward zero, as the
// network's sizes are meant. Any thread.

#include <optional>

#include <QRectF>
#include <QSizeF>
#include <QVariantMap>

class AdFrame {
public:
    // No frame unless the layout's width and height are whole pixel counts of at least 1 once
    // truncated: numbers up to the largest int.
    static std::optional<QRectF> forAd(const QVariantMap& adInfo, const QSizeF& screen, qint64 heightLimit);
};
