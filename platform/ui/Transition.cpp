/*
 * Runs the changes at once under Animation::perform and defers the ending to a DelayedCall, which
 * finish() cancels before it runs the ending itself.
 */
#include "Transition.h"

#include "Animation.h"

namespace ui {

void Transition::run(QObject* context, bool animated, double seconds, const std::function<void()>& changes,
                     std::function<void()> ending) {
    finish();
    Animation::perform(animated, seconds, changes);
    m_ending = std::move(ending);
    if (animated)
        m_end.start(qRound64(seconds * 1000), context, [this] { finish(); });
    else
        finish();
}

void Transition::finish() {
    m_end.cancel();
    // The ending is taken out before it is called, so a finish() reached from inside the ending
    // finds nothing left to run.
    const std::function<void()> ending = std::exchange(m_ending, {});
    if (ending)
        ending();
}

} // namespace ui
