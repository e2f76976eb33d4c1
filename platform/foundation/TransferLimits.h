#pragma once

// Bounds on one HTTP exchange against a server that stalls, trickles or floods. Process-wide
// defaults that every exchange starts from; tests install small ones with TransferLimitsScope.

#include <QtGlobal>

namespace foundation {

struct TransferLimits {
    // The wait for the response headers; 0 leaves it to the caller.
    qint64 headerTimeoutMs = 20'000;
    // The whole exchange, body included: a body that keeps trickling in cannot hold a caller.
    qint64 deadlineMs = 60'000;
    // The body as received and again once a gzip body is inflated. Result pages and the largest
    // photos stay far below it; a flood or a gzip bomb stops here.
    qint64 maxBodyBytes = 16 * 1024 * 1024;

    static TransferLimits defaults();
    // Replaces the defaults; a default-constructed value restores the built-in ones.
    static void setDefaults(const TransferLimits& limits);
};

// Installs default limits for the lifetime of the guard.
class TransferLimitsScope {
public:
    explicit TransferLimitsScope(const TransferLimits& limits) { TransferLimits::setDefaults(limits); }
    ~TransferLimitsScope() { TransferLimits::setDefaults({}); }
    Q_DISABLE_COPY_MOVE(TransferLimitsScope)
};

} // namespace foundation
