#pragma once

// The ad-network kit's ad space: a view made for one ad slot that, each time it is told to run
// an ad, asks the installed ad source for one, shows its picture and opens its link (http and
// https only) when tapped; a tap on the close mark in its top right corner closes the ad. It
// never asks by itself. GUI thread only; the delegate is not owned.

#include <QString>

#include "platform/kits/Ad.h"
#include "platform/kits/AdSpaceDelegate.h"
#include "platform/ui/View.h"
#include "platform/ui/WeakDelegate.h"

namespace kits {

class AdSource;
struct AdReply;

class AdSpace : public ui::View {
    Q_OBJECT

public:
    static constexpr qreal kCloseMarkSize = 20;

    AdSpace(const QRectF& frame, QString slotId);

    QString slotId() const { return m_slotId; }
    AdSpaceDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(AdSpaceDelegate* delegate) { m_delegate = delegate; }
    // Whether the network may target by the device's position; the requests carry no position.
    bool usesLocation() const { return m_usesLocation; }
    void setUsesLocation(bool usesLocation) { m_usesLocation = usesLocation; }

    // Asks for a new ad; the answer to an earlier request that is still open is dropped.
    void runAd();
    // The network's information about the ad on show; empty before the first ad.
    QVariantMap currentAdInfo() const { return m_ad.info; }
    bool hasAd() const { return m_hasAd; }
    // Stops showing the ad on show and tells the delegate; nothing without an ad.
    void closeAd();

    void touchesEnded(const ui::Touch& touch) override;

    // Installs a source (not owned), such as a RecordingAdSource in tests; nullptr restores the
    // HTTP source to the bundle's ad endpoint.
    static void setSource(AdSource* source);

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    void handleReply(const AdReply& reply);
    QRectF closeMarkRect() const;

    QString m_slotId;
    ui::WeakDelegate<AdSpaceDelegate> m_delegate;
    bool m_usesLocation = false;
    quint64 m_requestSerial = 0;
    Ad m_ad;
    bool m_hasAd = false;
};

} // namespace kits
