/*
 * Keeps one zone ad view of the second network for the last requested type and relays its outcome
 * to the manager's delegate. updateForType reuses a shown view of that type, stops and drops a
 * view with no superview, and otherwise builds one through setupMadsAdViewForType, as wide as
 * windowWidth and 54 high. The view reports through didReceiveAd and didFailToReceiveAd. A failure
 * tells the delegate first and then drops the view, so the next update builds a fresh one.
 */
#include "MadsAdSupport.h"

#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"

#include "app/ads/AdManager.h"
#include "app/ads/AdType.h"
#include "client/config/Constants.h"

namespace {

// Frame text in nested braces, e.g. a rect at the origin of 320 by 50 gives {{0, 0}, {320, 50}}.
QString rectText(const QRectF& rect) {
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

MadsAdSupport::MadsAdSupport(AdManager* manager)
    : m_manager(manager) {}

MadsAdSupport::~MadsAdSupport() {
    delete m_adView;
}

void MadsAdSupport::updateForType(int type) {
    // Example: a shown type-0 view asked for type 0 only refreshes; asked for type 1 it falls
    // through, and setup deletes it without stopping it first.
    if (m_adView && m_adType == type && m_adView->superview()) {
        if (!m_adView->isLoading())
            m_adView->updateAd();
        return;
    }
    if (m_adView && !m_adView->superview())
        cleanupCurrentAdView();
    setupMadsAdViewForType(type);
}

// A new view loads its first ad at once.
void MadsAdSupport::setupMadsAdViewForType(int type) {
    m_adType = type;
    const QString zone =
        type == kAdTypeMainMenu ? Constants::adMadsMainScreenZone() : Constants::adMadsResultScreenZone();
    delete m_adView;
    m_adView = new kits::MadsAdView(QRectF(0, 0, windowWidth(), kAdViewHeight), zone, this);
    // FlexibleWidth lets the width follow the superview after this first width.
    m_adView->setAutoresizingMask(ui::FlexibleWidth);
    m_adView->updateAd();
}

// The app's window, or the screen before there is one.
qreal MadsAdSupport::windowWidth() {
    if (const ui::Window* window = ui::Window::keyWindow())
        return window->frame().width();
    return ui::Device::current().screenSize().width();
}

// The view may be the one that is telling this support of its failure: it goes once that is done.
void MadsAdSupport::cleanupCurrentAdView() {
    if (!m_adView)
        return;
    m_adView->stopEverythingAndNotifyDelegate();
    m_adView->deleteLater();
    // Clearing the pointer at once means a later updateForType builds a new view even before the
    // old one is deleted.
    m_adView = nullptr;
}

void MadsAdSupport::didReceiveAd(kits::MadsAdView* adView) {
    foundation::Log::verbose(QStringLiteral("MadsAdSupport didReceiveAd"));
    if (m_manager && m_manager->delegate())
        m_manager->delegate()->adManager(m_manager, adView);
}

void MadsAdSupport::didFailToReceiveAd(kits::MadsAdView* /*adView*/, const foundation::Error& error) {
    foundation::Log::verbose(
        QStringLiteral("MadsAdSupport didFailToReceiveAd: %1").arg(error.localizedDescription()));
    if (m_manager && m_manager->delegate())
        m_manager->delegate()->failedToRetrieveAdForManager(m_manager);
    // Runs after the delegate is told; m_adView is null afterwards, so the next updateForType
    // makes a new view.
    cleanupCurrentAdView();
}

void MadsAdSupport::printDebug(const ui::View* view, int recursionLeft, const QString& indent) {
    foundation::Log::verbose(foundation::Format::fill(
        QStringLiteral("%@%@ (%@): %d, %@"),
        {indent, QString::fromLatin1(view->metaObject()->className()),
         QStringLiteral("0x%1").arg(quintptr(view), 0, 16), int(view->isHidden()), rectText(view->frame())}));
    if (recursionLeft <= 0)
        return;
    for (const ui::View* subview : view->subviews())
        printDebug(subview, recursionLeft - 1, indent + QStringLiteral("  "));
}
