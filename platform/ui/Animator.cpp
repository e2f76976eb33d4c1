/*
 * Drives view drawing on a 16 ms timer: track() adds a view once and starts the timer, and tick()
 * advances each view, keeps only those still moving and stops the timer when none remain.
 */
#include "Animator.h"

#include "View.h"

namespace ui {
namespace {

constexpr int kFrameIntervalMs = 16;

} // namespace

Animator& Animator::shared() {
    static Animator* animator = new Animator;
    return *animator;
}

Animator::Animator() {
    m_timer.setInterval(kFrameIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &Animator::tick);
}

void Animator::track(View* view) {
    if (!m_views.contains(view))
        m_views.append(view);
    if (!m_timer.isActive())
        m_timer.start();
}

void Animator::tick() {
    // The list is walked as a copy, so any track() call made while advancing appends to the
    // freshly cleared list.
    const QList<QPointer<View>> views = m_views;
    m_views.clear();
    for (const QPointer<View>& view : views) {
        if (view && view->advancePresentation())
            m_views.append(view);
    }
    if (m_views.isEmpty())
        m_timer.stop();
}

} // namespace ui
