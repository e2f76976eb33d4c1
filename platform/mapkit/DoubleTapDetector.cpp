/*
 * Remembers the last unpaired tap and pairs the next tap with it when it is close enough in time
 * and space.
 */
#include "DoubleTapDetector.h"

#include <QLineF>

#include "platform/foundation/Clock.h"

namespace mapkit {

bool DoubleTapDetector::isSecondTap(const QPointF& point) {
    const qint64 now = foundation::Clock::current().nowMs();
    const bool second = m_firstTap && now - m_firstTap->atMs <= kIntervalMs &&
                        QLineF(m_firstTap->point, point).length() <= kDistance;
    // A paired tap clears the memory, so a third quick tap starts a new pair.
    m_firstTap = second ? std::nullopt : std::optional<Tap>(Tap{point, now});
    return second;
}

} // namespace mapkit
