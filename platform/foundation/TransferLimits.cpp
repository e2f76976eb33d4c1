/*
 * Holds the process-wide default limits in one mutex-guarded value, so readers on any thread get a
 * whole copy while tests replace it.
 */
#include "TransferLimits.h"

#include <QMutex>

namespace foundation {

namespace {

QMutex s_limitsMutex;
TransferLimits s_defaults;

} // namespace

TransferLimits TransferLimits::defaults() {
    const QMutexLocker locker(&s_limitsMutex);
    return s_defaults;
}

void TransferLimits::setDefaults(const TransferLimits& limits) {
    const QMutexLocker locker(&s_limitsMutex);
    s_defaults = limits;
}

} // namespace foundation
