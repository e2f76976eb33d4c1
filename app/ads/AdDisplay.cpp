/*
 * Shows ads one at a time, moving each by slide, which keeps m_isAnimating set until the
 * animation's completion. displayAdView makes an ad wait while a slide runs; otherwise the first
 * ad goes through displayNewAd and later ones through displayAd. The slides that bring an ad in
 * end in handledQueuedAd, so an ad that waited is shown once the slide is over.
 */
#include "AdDisplay.h"

#include "platform/ui/Animation.h"

AdDisplay::AdDisplay(const QRectF& frame)
    : ui::View(frame) {
    configure();
}

void AdDisplay::configure() {
    setBackgroundColor(QColor());
    setHidden(true);
}

void AdDisplay::displayAdView(ui::View* adView) {
    if (m_isAnimating) {
        // A newer ad replaces any that already waits; the replaced one is never shown.
        m_adViewQueued = adView;
        return;
    }
    if (m_currentAdView)
        displayAd(adView);
    else
        displayNewAd(adView);
}

void AdDisplay::clearAdView() {
    if (!m_currentAdView)
        return;
    // Captured weakly, so a view destroyed during the slide is not touched in the completion.
    const QPointer<ui::View> leaving = m_currentAdView;
    slide([this] { setAdViewToInitialPosition(); },
          [this, leaving] {
              if (leaving)
                  leaving->removeFromSuperview();
              setHidden(true);
              m_currentAdView = nullptr;
          });
}

void AdDisplay::displayNewAd(ui::View* adView) {
    m_currentAdView = adView;
    setAdViewToInitialPosition();
    addSubview(adView);
    setHidden(false);
    slide([this] { setAdViewToZeroPosition(); }, [this] { handledQueuedAd(); });
}

void AdDisplay::displayAd(ui::View* adView) {
    const QPointer<ui::View> old = m_currentAdView;
    m_currentAdView = adView;
    // The same ad again is snapped into place without a slide, and any waiting ad follows.
    if (old == adView) {
        setAdViewToZeroPosition();
        handledQueuedAd();
        return;
    }
    // m_currentAdView is already the new ad, so it is placed one width to the left (e.g. x -320
    // for a 320-wide ad) and slides to 0.
    setAdViewToPreviewNextPosition();
    addSubview(adView);
    slide([this] { setAdViewToZeroPosition(); },
          [this, old] {
              // The old view stays when it has meanwhile become the current ad again.
              if (old && old != m_currentAdView)
                  old->removeFromSuperview();
              handledQueuedAd();
          });
}

void AdDisplay::handledQueuedAd() {
    if (!m_adViewQueued)
        return;
    // Cleared before displayAd, so its own call back into this method finds nothing waiting.
    ui::View* queued = m_adViewQueued;
    m_adViewQueued = nullptr;
    displayAd(queued);
}

// Runs the changes as one slide; isAnimating holds until it ends. The completion is dropped when
// the area has gone meanwhile.
void AdDisplay::slide(const std::function<void()>& changes, const std::function<void()>& completion) {
    m_isAnimating = true;
    const QPointer<AdDisplay> self = this;
    ui::Animation::animate(kAnimationSeconds, changes, [self, completion](bool /*finished*/) {
        if (!self)
            return;
        self->m_isAnimating = false;
        completion();
    });
}

QPointF AdDisplay::adViewInitialPosition() const {
    // From the bottom the ad starts at the area's bottom; otherwise just above, e.g. a 50-high ad
    // starts at y -50.
    if (m_slideInFromBottom)
        return {0, frame().bottom()};
    return {0, m_currentAdView ? -m_currentAdView->frame().height() : 0};
}

void AdDisplay::setAdViewToInitialPosition() {
    QRectF adFrame = m_currentAdView->frame();
    adFrame.moveTop(adViewInitialPosition().y());
    m_currentAdView->setFrame(adFrame);
}

void AdDisplay::setAdViewToPreviewNextPosition() {
    QRectF adFrame = m_currentAdView->frame();
    adFrame.moveLeft(-adFrame.width());
    m_currentAdView->setFrame(adFrame);
}

void AdDisplay::setAdViewToZeroPosition() {
    m_currentAdView->setFrame(QRectF(QPointF(0, 0), m_currentAdView->frame().size()));
}
