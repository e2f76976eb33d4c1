/*
 * Runs an ad space's request cycle: runAd tags each fetch with a serial, and handleReply keeps
 * only the latest answer and passes its outcome to the delegate. drawRect paints the ad's picture
 * with a close mark, and a tap either closes the ad or opens its link. Every space shares one
 * source, made on first use.
 */
#include "AdSpace.h"

#include <QPainter>

#include "platform/kits/HttpAdSource.h"
#include "platform/kits/InstallableAdSource.h"
#include "platform/ui/Application.h"
#include "platform/ui/Touch.h"

namespace kits {

namespace {

InstallableAdSource& adSource() {
    static InstallableAdSource source(QStringLiteral("AdEndpoint"), HttpAdSource::kSlotKey);
    return source;
}

} // namespace

AdSpace::AdSpace(const QRectF& frame, QString slotId)
    : ui::View(frame)
    , m_slotId(std::move(slotId)) {
    setShadow(Qt::black, {0, -3}, 0.5, 3);
}

void AdSpace::runAd() {
    // Each call raises the serial, so an older answer fails the check below: two runAd calls give
    // serials 1 and 2, and only the reply tagged 2 is handled.
    const quint64 serial = ++m_requestSerial;
    adSource().get().fetch(m_slotId, this, [this, serial](const AdReply& reply) {
        if (serial == m_requestSerial)
            handleReply(reply);
    });
}

void AdSpace::handleReply(const AdReply& reply) {
    switch (reply.outcome) {
    case AdReply::Outcome::Loaded:
        m_ad = reply.ad;
        m_hasAd = true;
        update();
        if (m_delegate)
            m_delegate->adSpaceWillPresentAd(this, m_ad.format);
        break;
    case AdReply::Outcome::NoAd:
        if (m_delegate)
            m_delegate->adSpaceDidNotReceiveAd(this);
        break;
    case AdReply::Outcome::Failed:
        if (m_delegate)
            m_delegate->adSpaceRequestFailed(this, reply.error);
        break;
    }
}

void AdSpace::closeAd() {
    if (!m_hasAd)
        return;
    // Kept before the ad is cleared, so the delegate still learns which format was closed.
    const AdFormat format = m_ad.format;
    m_ad = {};
    m_hasAd = false;
    update();
    if (m_delegate)
        m_delegate->adSpaceDidCloseAd(this, format);
}

void AdSpace::touchesEnded(const ui::Touch& touch) {
    // The close mark is tested first, so a tap in that corner closes the ad and does not follow
    // its link.
    if (m_hasAd && closeMarkRect().contains(touch.locationInView(this)))
        closeAd();
    else if (HttpAdSource::isWebUrl(m_ad.clickUrl))
        ui::Application::shared().openURL(m_ad.clickUrl);
}

QRectF AdSpace::closeMarkRect() const {
    return QRectF(bounds().right() - kCloseMarkSize, bounds().top(), kCloseMarkSize, kCloseMarkSize);
}

void AdSpace::drawRect(QPainter& painter, const QRectF& /*rect*/) {
    if (!m_hasAd)
        return;
    painter.drawImage(bounds(), m_ad.image);
    // Insetting the 20-point corner square by 6 on each side draws the cross in an 8-point square.
    const QRectF mark = closeMarkRect().adjusted(6, 6, -6, -6);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(mark.topLeft(), mark.bottomRight());
    painter.drawLine(mark.topRight(), mark.bottomLeft());
}

void AdSpace::setSource(AdSource* source) {
    adSource().install(source);
}

} // namespace kits
