#pragma once

// Tells a second tap from a first: a tap that follows the previous one within kIntervalMs on the
// current clock and kDistance points of it. GUI thread only.

#include <optional>

#include <QPointF>
#include <QtGlobal>

namespace mapkit {

class DoubleTapDetector {
public:
    static constexpr qint64 kIntervalMs = 300;
    static constexpr qreal kDistance = 30;

    // True for the second tap of a pair; a second tap starts no new pair.
    bool isSecondTap(const QPointF& point);

private:
    struct Tap {
        QPointF point;
        qint64 atMs = 0;
    };
    std::optional<Tap> m_firstTap;
};

} // namespace mapkit
