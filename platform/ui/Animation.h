#pragma once

// Animated changes of views. The changes take effect in the model at once (frames, offsets and
// alpha read back their new values); what is drawn moves from the old values to the new ones over
// the duration; the completion runs once the current foundation::Clock has passed the duration.
// GUI thread only.

#include <functional>
#include <optional>

#include <QtGlobal>

namespace ui {

class Animation {
public:
    using Completion = std::function<void(bool finished)>;

    static void animate(double seconds, const std::function<void()>& changes, Completion completion = {});
    // animate() when the flag is set, else the changes and the completion at once.
    static void perform(bool animated, double seconds, const std::function<void()>& changes,
                        Completion completion = {});

    struct Timing {
        qint64 startMs = 0;
        qint64 durationMs = 0;
        friend bool operator==(const Timing&, const Timing&) = default;
    };
    // The animation whose changes block is running, if any.
    static std::optional<Timing> current();
};

} // namespace ui
