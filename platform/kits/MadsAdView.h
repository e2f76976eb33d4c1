#pragma once

// The second ad network's ad view: made for one zone, it asks the installed ad source for an ad
// of the zone each time it is told to update its ad, while the network's ad server runs, shows the ad's
// picture and opens its link (http and https only) when tapped. Stopping the ad server ends its
// open request. GUI thread only; the delegate is not owned.

#include <QString>

#include "platform/kits/Ad.h"
#include "platform/kits/MadsAdViewDelegate.h"
#include "platform/ui/View.h"
#include "platform/ui/WeakDelegate.h"

namespace kits {

class AdSource;
struct AdReply;

class MadsAdView : public ui::View {
    Q_OBJECT

public:
    static inline const QString kErrorDomain = QStringLiteral("MadsAdViewErrorDomain");
    enum ErrorCode { AdServerNotRunning = 1, NoAdForZone = 2 };

    MadsAdView(const QRectF& frame, QString zone, MadsAdViewDelegate* delegate);

    QString zone() const { return m_zone; }
    MadsAdViewDelegate* delegate() const { return m_delegate.get(); }

    // Asks for a new ad; the answer to an earlier request that is still open is dropped.
    void updateAd();
    bool isLoading() const { return m_loading; }
    bool hasAd() const { return m_hasAd; }
    // Ends the open request, drops the ad on show and tells the delegate.
    void stopEverythingAndNotifyDelegate();

    void touchesEnded(const ui::Touch& touch) override;

    // Installs a source (not owned), such as a RecordingAdSource in tests; nullptr restores the
    // HTTP source to the bundle's "MadsAdEndpoint", asked with "?zone=<zone>".
    static void setSource(AdSource* source);

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    void handleReply(const AdReply& reply);
    void fail(const foundation::Error& error);
    void cancelRequest();

    QString m_zone;
    ui::WeakDelegate<MadsAdViewDelegate> m_delegate;
    quint64 m_requestSerial = 0;
    bool m_loading = false;
    Ad m_ad;
    bool m_hasAd = false;
};

} // namespace kits
