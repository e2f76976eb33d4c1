#pragma once

// The main menu's ad area: slides the first ad in from its bottom (or top), slides each next ad
// in from the left over the one on show, and slides the ad out again when cleared. An ad that
// comes while a slide runs waits until it ends (only the latest one waits). GUI thread only.
// The ad views belong to the AdManager that made them; the area only shows them as subviews.

#include <QPointer>

#include "platform/ui/View.h"

class AdDisplay : public ui::View {
    Q_OBJECT

public:
    static constexpr double kAnimationSeconds = 0.255;

    // Starts hidden, with a clear background.
    explicit AdDisplay(const QRectF& frame = {});

    bool slideInFromBottom() const { return m_slideInFromBottom; }
    void setSlideInFromBottom(bool slideInFromBottom) { m_slideInFromBottom = slideInFromBottom; }
    ui::View* currentAdView() const { return m_currentAdView; }
    ui::View* adViewQueued() const { return m_adViewQueued; }
    bool isAnimating() const { return m_isAnimating; }

    void displayAdView(ui::View* adView);
    void clearAdView();

private:
    void configure();
    void displayNewAd(ui::View* adView);
    void displayAd(ui::View* adView);
    void handledQueuedAd();
    void slide(const std::function<void()>& changes, const std::function<void()>& completion);

    QPointF adViewInitialPosition() const;
    void setAdViewToInitialPosition();
    void setAdViewToPreviewNextPosition();
    void setAdViewToZeroPosition();

    bool m_slideInFromBottom = false;
    QPointer<ui::View> m_currentAdView;
    QPointer<ui::View> m_adViewQueued;
    bool m_isAnimating = false;
};
