#pragma once

// One ad as the ad-network kit received it: its format, the network's information about it
// (the "adLayout" entry holds its "width" and "height"), its picture and where a tap leads.

#include <QImage>
#include <QUrl>
#include <QVariantMap>

namespace kits {

enum class AdFormat {
    Banner = 0,
    // An ad that keeps its place but shows nothing.
    Collapsed = 3,
};

struct Ad {
    AdFormat format = AdFormat::Banner;
    QVariantMap info;
    QImage image;
    QUrl clickUrl;
};

} // namespace kits
