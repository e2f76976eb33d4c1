#pragma once

// How the sharing view reaches each channel: one action per row that prepares the message with
// the store link and hands it on when run; no action where the device lacks the channel, and the
// view then offers no row for it. GUI thread only.

#include <functional>

class ShareViewActionSource {
public:
    using Action = std::function<void()>;

    virtual ~ShareViewActionSource() = default;

    virtual Action shareBySmsAction() = 0;
    virtual Action shareByFacebookAction() = 0;
    virtual Action shareByTwitterAction() = 0;
    virtual Action shareByEmailAction() = 0;
};
