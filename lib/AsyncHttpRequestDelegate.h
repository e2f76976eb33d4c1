#pragma once

// What a QVAsyncHttpRequest tells its delegate, on the thread that started the exchange.

#include "QVHttpResponse.h"

class AsyncHttpRequestDelegate {
public:
    static constexpr double kDefaultTimeoutInSeconds = 20;

    virtual ~AsyncHttpRequestDelegate() = default;

    // The exchange ended: completed, failed or timed out. Called once per exchange.
    virtual void onFinished(const QVHttpResponse& response) = 0;
    // Seconds to wait for the response headers.
    virtual double timeoutInSeconds() const { return kDefaultTimeoutInSeconds; }
};
