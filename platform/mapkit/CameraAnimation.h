#pragma once

// The camera a map view draws while it glides from where it was to where it is now: over
// kDurationMs on the current clock, slowing towards the end. GUI thread only.

#include <optional>

#include <QtGlobal>

#include "platform/mapkit/MapCamera.h"

namespace mapkit {

class CameraAnimation {
public:
    static constexpr qint64 kDurationMs = 300;

    void start(const MapCamera& from);
    void stop() { m_from.reset(); }
    bool isRunning() const;
    // The camera to draw now on the way to target; target itself once the animation has ended.
    MapCamera drawn(const MapCamera& target) const;

private:
    double progress() const;

    std::optional<MapCamera> m_from;
    qint64 m_startMs = 0;
};

} // namespace mapkit
