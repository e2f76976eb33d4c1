/*
 * Drives one ad space of the banner network for the last requested type and relays its events to
 * the manager's delegate. updateForType reruns the space for the same type. For another type, or
 * with no space yet, it builds one for the type's slot: screen-wide, 48 high, with this object as
 * delegate and location use per permission. An ad about to show is fitted by resizeToCurrentAdSize
 * before the delegate gets the space. A closed ad is set to zero height and handed over again. No
 * ad or a failed request sends the failure call; no ad also logs noAd.
 */
#include "WidespaceAdSupport.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"

#include "app/ads/AdFrame.h"
#include "app/ads/AdManager.h"
#include "app/ads/AdType.h"
#include "client/config/Constants.h"
#include "client/location/LocationManager.h"
#include "client/logging/SharedClientLogger.h"

WidespaceAdSupport::WidespaceAdSupport(AdManager* manager)
    : m_manager(manager) {}

WidespaceAdSupport::~WidespaceAdSupport() {
    delete m_adSpace;
}

void WidespaceAdSupport::updateForType(int type) {
    // m_adType starts at 0 but m_adSpace starts null, so the first call builds a space even for
    // type 0.
    if (m_adSpace && m_adType == type) {
        m_adSpace->runAd();
        return;
    }
    m_adType = type;
    replaceAdSpace(slotIdForType(type));
    m_adSpace->runAd();
}

QString WidespaceAdSupport::slotIdForType(int type) {
    switch (type) {
    case kAdTypeMainMenu:
        return Constants::adWidespaceMainScreenSid();
    case kAdTypePersons:
        return Constants::adWidespacePersonResultScreenSid();
    case kAdTypeCompanies:
        return Constants::adWidespaceCompanyResultScreenSid();
    case kAdTypeNearby:
        return Constants::adWidespaceNearbyResultScreenSid();
    // Every type without a case of its own uses the general result slot.
    default:
        return Constants::adWidespaceResultScreenSid();
    }
}

void WidespaceAdSupport::replaceAdSpace(const QString& slotId) {
    // The old space goes before the new one is made, so at most one space exists at a time.
    delete m_adSpace;
    const qreal screenWidth = ui::Device::current().screenSize().width();
    m_adSpace = new kits::AdSpace(QRectF(0, 0, screenWidth, kInitialAdHeight), slotId);
    m_adSpace->setDelegate(this);
    m_adSpace->setUsesLocation(LocationManager::isAuthorized());
    m_adSpace->setShadow(Qt::black, {}, 0, 0);
}

void WidespaceAdSupport::adSpaceWillPresentAd(kits::AdSpace* adSpace, kits::AdFormat format) {
    foundation::Log::verbose(QStringLiteral("adSpaceWillPresentAd"));
    showAdView(adSpace, format);
}

void WidespaceAdSupport::adSpaceDidNotReceiveAd(kits::AdSpace* /*adSpace*/) {
    SharedClientLogger::logWithType(QStringLiteral("noAd"), QStringLiteral(""));
    tellFailure();
}

void WidespaceAdSupport::adSpaceRequestFailed(kits::AdSpace* /*adSpace*/, const foundation::Error& error) {
    foundation::Log::verbose(QStringLiteral("adSpaceRequestFailed: %1").arg(error.localizedDescription()));
    tellFailure();
}

// A closed ad keeps its place but takes no height.
void WidespaceAdSupport::adSpaceDidCloseAd(kits::AdSpace* adSpace, kits::AdFormat /*format*/) {
    foundation::Log::verbose(QStringLiteral("adSpaceDidCloseAd"));
    QRectF frame = adSpace->frame();
    frame.setHeight(0);
    adSpace->setFrame(frame);
    // The delegate gets the zero-height space through the same call as a shown ad.
    tellShown(adSpace);
}

void WidespaceAdSupport::showAdView(kits::AdSpace* adSpace, kits::AdFormat format) {
    resizeToCurrentAdSize(adSpace, format);
    tellShown(adSpace);
}

void WidespaceAdSupport::tellShown(kits::AdSpace* adSpace) {
    if (m_manager && m_manager->delegate())
        m_manager->delegate()->adManager(m_manager, adSpace);
}

void WidespaceAdSupport::tellFailure() {
    if (m_manager && m_manager->delegate())
        m_manager->delegate()->failedToRetrieveAdForManager(m_manager);
}

// On the main menu an ad leaves the menu's reserved top free, and the menu is what the window shows
// below its status bar; elsewhere an ad may be as high as the screen is wide.
void WidespaceAdSupport::resizeToCurrentAdSize(kits::AdSpace* adSpace, kits::AdFormat format) const {
    const QSizeF screen = ui::Device::current().screenSize();
    if (format == kits::AdFormat::Collapsed) {
        // A collapsed ad gets zero height at screen width without asking AdFrame.
        adSpace->setFrame(QRectF(0, 0, screen.width(), 0));
        return;
    }
    const qreal menuHeight = screen.height() - ui::Window::statusBarThickness();
    // Example: a 320 by 568 screen with a 20 status bar gives menuHeight 548; on the main menu the
    // limit is min(548 - 248, 320) = 300, elsewhere 320. The cast drops any fraction.
    const auto limit =
        qint64(m_adType == kAdTypeMainMenu ? qMin(menuHeight - kMainMenuReservedHeight, screen.width())
                                           : screen.width());
    // Without a frame from AdFrame the space keeps its current frame.
    if (const std::optional<QRectF> frame = AdFrame::forAd(adSpace->currentAdInfo(), screen, limit))
        adSpace->setFrame(*frame);
}
