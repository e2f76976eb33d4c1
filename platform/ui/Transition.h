#pragma once

// One animated change between screens: the changes run at once (drawn over the duration when
// animated) and the ending runs once the clock has passed the duration, or at once when not
// animated or when finish() is called early (a new change must not start before the last ended).
// GUI thread only.

#include <functional>

#include "platform/foundation/Clock.h"

namespace ui {

class Transition {
public:
    void run(QObject* context, bool animated, double seconds, const std::function<void()>& changes,
             std::function<void()> ending);
    void finish();

private:
    foundation::DelayedCall m_end;
    std::function<void()> m_ending;
};

} // namespace ui
