#pragma once

// Links an AdManager to the ad-network kit: keeps one ad space for the ad type of the last
// request (asking again for the same type runs that space again, another type replaces it),
// picks the type's ad slot, sizes each ad to the screen and answers the manager's delegate.
// GUI thread only. The manager is not owned; the support owns its ad space, which the delegate
// only shows as a subview and hands back by removing it from its superview.

#include <QObject>
#include <QPointer>

#include "platform/kits/AdSpace.h"

class AdManager;

class WidespaceAdSupport : public QObject, public kits::AdSpaceDelegate {
    Q_OBJECT

public:
    static constexpr qreal kInitialAdHeight = 48;
    // Room the main menu keeps free above its ad.
    static constexpr qreal kMainMenuReservedHeight = 248;

    explicit WidespaceAdSupport(AdManager* manager);
    ~WidespaceAdSupport() override;

    kits::AdSpace* adSpace() const { return m_adSpace; }
    int adType() const { return m_adType; }

    void updateForType(int type);
    static QString slotIdForType(int type);

    void adSpaceWillPresentAd(kits::AdSpace* adSpace, kits::AdFormat format) override;
    void adSpaceDidNotReceiveAd(kits::AdSpace* adSpace) override;
    void adSpaceRequestFailed(kits::AdSpace* adSpace, const foundation::Error& error) override;
    void adSpaceDidCloseAd(kits::AdSpace* adSpace, kits::AdFormat format) override;

private:
    void replaceAdSpace(const QString& slotId);
    void showAdView(kits::AdSpace* adSpace, kits::AdFormat format);
    void resizeToCurrentAdSize(kits::AdSpace* adSpace, kits::AdFormat format) const;
    void tellFailure();
    void tellShown(kits::AdSpace* adSpace);

    QPointer<AdManager> m_manager;
    QPointer<kits::AdSpace> m_adSpace;
    int m_adType = 0;
};
