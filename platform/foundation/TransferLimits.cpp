#include "TransferLimits.h"

#include <QMutex>

namespace foundation {

namespace {

QMutex s_mutex;
TransferLimits s_defaults;

} // namespace

TransferLimits TransferLimits::defaults() {
    const QMutexLocker locker(&s_mutex);
    return s_defaults;
}

void TransferLimits::setDefaults(const TransferLimits& limits) {
    const QMutexLocker locker(&s_mutex);
    s_defaults = limits;
}

} // namespace foundation
