#include "WidespaceAdSupport.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Device.h"

#include "app/ads/AdManager.h"
#include "app/ads/AdType.h"
#include "client/config/Constants.h"
#include "client/location/LocationManager.h"
#include "client/logging/SharedClientLogger.h"

namespace {

const QString kAdLayoutKey = QStringLiteral("adLayout");

} // namespace

WidespaceAdSupport::WidespaceAdSupport(AdManager* manager)
    : m_manager(manager) {}

WidespaceAdSupport::~WidespaceAdSupport() {
    delete m_adSpace;
}

void WidespaceAdSupport::updateForType(int type) {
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
    default:
        return Constants::adWidespaceResultScreenSid();
    }
}

void WidespaceAdSupport::replaceAdSpace(const QString& slotId) {
    delete m_adSpace;
    const qreal screenWidth = ui::Device::current().screenSize().width();
    m_adSpace = new kits::AdSpace(QRectF(0, 0, screenWidth, kInitialAdHeight), slotId);
    m_adSpace->setDelegate(this);
    m_adSpace->setUsesLocation(LocationManager::isAuthorized());
    m_adSpace->setShadow(Qt::black, {}, 0, 0);
}

void WidespaceAdSupport::adSpaceWillPresentAd(kits::AdSpace* adSpace, kits::AdFormat format) {
    foundation::Log::debug(QStringLiteral("adSpaceWillPresentAd"));
    showAdView(adSpace, format);
}

void WidespaceAdSupport::adSpaceDidNotReceiveAd(kits::AdSpace* /*adSpace*/) {
    SharedClientLogger::logWithType(QStringLiteral("noAd"), QString());
    tellFailure();
}

void WidespaceAdSupport::adSpaceRequestFailed(kits::AdSpace* /*adSpace*/, const foundation::Error& error) {
    foundation::Log::debug(QStringLiteral("adSpaceRequestFailed: %1").arg(error.localizedDescription()));
    tellFailure();
}

// A closed ad keeps its place but takes no height.
void WidespaceAdSupport::adSpaceDidCloseAd(kits::AdSpace* adSpace, kits::AdFormat /*format*/) {
    foundation::Log::debug(QStringLiteral("adSpaceDidCloseAd"));
    QRectF frame = adSpace->frame();
    frame.setHeight(0);
    adSpace->setFrame(frame);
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

// Fills the screen's width at the ad's own aspect ratio; an ad higher than the limit (on the main
// menu the room left above it, elsewhere the screen's width) is reduced to it and centred.
// Every truncation is toward zero, as the network's sizes are meant.
void WidespaceAdSupport::resizeToCurrentAdSize(kits::AdSpace* adSpace, kits::AdFormat format) const {
    const QSizeF screen = ui::Device::current().screenSize();
    if (format == kits::AdFormat::Collapsed) {
        adSpace->setFrame(QRectF(0, 0, screen.width(), 0));
        return;
    }
    const QVariantMap layout = adSpace->currentAdInfo().value(kAdLayoutKey).toMap();
    const auto width = qint64(layout.value(QStringLiteral("width")).toDouble());
    const auto height = qint64(layout.value(QStringLiteral("height")).toDouble());
    if (width < 1 || height < 1)
        return;
    foundation::Log::debug(QStringLiteral("Valid size for ad: %1, %2").arg(width).arg(height));
    const auto scaledHeight = qint64(double(height) * screen.width() / double(width));
    foundation::Log::debug(QStringLiteral("Scaled ad height: %1").arg(scaledHeight));
    const auto limit =
        qint64(m_adType == kAdTypeMainMenu ? qMin(screen.height() - kMainMenuReservedHeight, screen.width())
                                           : screen.width());
    if (scaledHeight <= limit) {
        adSpace->setFrame(QRectF(0, 0, screen.width(), qreal(scaledHeight)));
        return;
    }
    const double scale = double(scaledHeight) / double(limit);
    const auto reducedWidth = qint64(screen.width() / scale);
    const auto reducedHeight = qint64(double(scaledHeight) / scale);
    const auto x = qint64((screen.width() - double(reducedWidth)) * 0.5);
    foundation::Log::debug(QStringLiteral("scale: %1").arg(scale));
    foundation::Log::debug(QStringLiteral("width: %1").arg(reducedWidth));
    foundation::Log::debug(QStringLiteral("height: %1").arg(reducedHeight));
    adSpace->setFrame(QRectF(qreal(x), 0, qreal(reducedWidth), qreal(reducedHeight)));
}
