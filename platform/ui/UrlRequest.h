#pragma once

// One page to load: its address, whether cached copies may answer, and how long the load may take.

#include <QUrl>

namespace ui {

// The platform's values.
enum class UrlRequestCachePolicy {
    UseProtocolCachePolicy = 0,
    ReloadIgnoringLocalAndRemoteCacheData = 4,
};

struct UrlRequest {
    static constexpr double kDefaultTimeoutInterval = 60;

    QUrl url;
    UrlRequestCachePolicy cachePolicy = UrlRequestCachePolicy::UseProtocolCachePolicy;
    // Seconds.
    double timeoutInterval = kDefaultTimeoutInterval;

    bool operator==(const UrlRequest&) const = default;
};

} // namespace ui
