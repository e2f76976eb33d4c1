#pragma once

// Bounds on one HTTP exchange against a server that stalls, trickles or floods: the one place that
// defines them for every exchange of the app. Process-wide defaults that every exchange starts
// from; tests install small ones with TransferLimitsScope.

#include <QtGlobal>

namespace foundation {

struct TransferLimits {
    // The wait for the response headers.
    static constexpr qint64 kHeaderTimeoutMs = 20'000;
    // The longest a transfer may go without moving a byte either way.
    static constexpr qint64 kIdleTimeoutMs = 30'000;
    // The whole exchange, body included: a body that keeps trickling in cannot hold a caller.
    static constexpr qint64 kDeadlineMs = 60'000;
    // The body as received and again once a gzip body is inflated. Result pages, tiles and the
    // largest photos stay far below it; a flood or a gzip bomb stops here.
    static constexpr qint64 kMaxBodyBytes = 16 * 1024 * 1024;

    // 0 leaves the wait for the headers to the caller.
    qint64 headerTimeoutMs = kHeaderTimeoutMs;
    // Used when the request sets no transfer time-out of its own; 0: none.
    qint64 idleTimeoutMs = kIdleTimeoutMs;
    qint64 deadlineMs = kDeadlineMs;
    qint64 maxBodyBytes = kMaxBodyBytes;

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
