/*
 * Runs view changes inside a timing scope that animatable code can read through current. It then
 * schedules an Animator tick and the completion for when the duration has passed.
 */
#include "Animation.h"

#include "platform/foundation/Clock.h"

#include "Animator.h"

namespace ui {
namespace {

std::optional<Animation::Timing> s_current;

} // namespace

void Animation::animate(double seconds, const std::function<void()>& changes, Completion completion) {
    // Negative durations clamp to 0; 0.25 s becomes 250 ms.
    const qint64 durationMs = qMax<qint64>(0, qRound64(seconds * 1000));
    // The previous timing is restored afterwards, so nested animate calls each see their own
    // timing and the outer one comes back.
    const std::optional<Timing> outer = s_current;
    s_current = Timing{foundation::Clock::current().nowMs(), durationMs};
    changes();
    s_current = outer;
    foundation::Clock::current().schedule(durationMs, &Animator::shared(),
                                          [completion = std::move(completion)] {
                                              Animator::shared().tick();
                                              if (completion)
                                                  completion(true);
                                          });
}

void Animation::perform(bool animated, double seconds, const std::function<void()>& changes,
                        Completion completion) {
    if (animated) {
        animate(seconds, changes, std::move(completion));
        return;
    }
    changes();
    // Without animation the completion runs at once and still reports true.
    if (completion)
        completion(true);
}

std::optional<Animation::Timing> Animation::current() {
    return s_current;
}

} // namespace ui
