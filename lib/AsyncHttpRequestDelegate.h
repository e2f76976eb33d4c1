#pragma once

// What a QVAsyncHttpRequest tells its delegate, on the thread that started the exchange.

#include "platform/foundation/TransferLimits.h"

#include "QVHttpResponse.h"

class AsyncHttpRequestDelegate {
public:
    // The header time-out of every exchange.
    static constexpr double kDefaultTimeoutInSeconds =
        double(foundation::TransferLimits::kHeaderTimeoutMs) / 1000;

    virtual ~AsyncHttpRequestDelegate() = default;

    // The exchange ended: completed, failed or timed out. Called once per exchange.
    virtual void onFinished(const QVHttpResponse& response) = 0;
    // Seconds to wait for the response headers.
    virtual double timeoutInSeconds() const { return kDefaultTimeoutInSeconds; }
};
