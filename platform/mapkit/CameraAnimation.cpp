/*
 * Eases a camera from a start state towards a target by reading the clock on every query, with no
 * timer of its own.
 */
#include "CameraAnimation.h"

#include <algorithm>

#include "platform/foundation/Clock.h"

namespace mapkit {

void CameraAnimation::start(const MapCamera& from) {
    m_from = from;
    m_startMs = foundation::Clock::current().nowMs();
}

bool CameraAnimation::isRunning() const {
    return m_from && progress() < 1;
}

MapCamera CameraAnimation::drawn(const MapCamera& target) const {
    if (!isRunning()) {
        return target;
    }
    const double remaining = 1 - progress();
    // Ease-out: halfway through the time, 1 - 0.5² = 0.75 of the distance is covered.
    return m_from->interpolated(target, 1 - remaining * remaining);
}

double CameraAnimation::progress() const {
    const qint64 elapsed = foundation::Clock::current().nowMs() - m_startMs;
    return std::clamp(double(elapsed) / kDurationMs, 0.0, 1.0);
}

} // namespace mapkit
