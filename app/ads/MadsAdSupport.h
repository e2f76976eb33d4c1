#pragma once

// Links an AdManager to the second ad network's kit: keeps one zone ad view for the ad type of the
// last request (the main menu's zone for type 0, the result screens' zone for every other type)
// and answers the manager's delegate when an ad arrives or fails. GUI thread only. The manager is
// not owned; the support owns its ad view, which the delegate only shows as a subview.

#include <QObject>
#include <QPointer>

#include "platform/kits/MadsAdView.h"

class AdManager;

class MadsAdSupport : public QObject, public kits::MadsAdViewDelegate {
    Q_OBJECT

public:
    static constexpr qreal kAdViewHeight = 54;

    explicit MadsAdSupport(AdManager* manager);
    ~MadsAdSupport() override;

    kits::MadsAdView* adView() const { return m_adView; }
    int adType() const { return m_adType; }

    // A shown view of the same type loads a new ad unless it is loading; a view that is not shown
    // is made again; otherwise a view is made for the type.
    void updateForType(int type);
    void setupMadsAdViewForType(int type);
    // Stops the view and drops it.
    void cleanupCurrentAdView();

    // Logs the view and, while recursionLeft is above 0, its subviews one level deeper and
    // indented by two more blanks.
    static void printDebug(const ui::View* view, int recursionLeft, const QString& indent);

    void didReceiveAd(kits::MadsAdView* adView) override;
    void didFailToReceiveAd(kits::MadsAdView* adView, const foundation::Error& error) override;

private:
    static qreal windowWidth();

    QPointer<AdManager> m_manager;
    QPointer<kits::MadsAdView> m_adView;
    int m_adType = 0;
};
