#include "AdSpace.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

#include "platform/kits/HttpAdSource.h"
#include "platform/ui/Application.h"

namespace kits {

namespace {

AdSource* installedSource = nullptr;

} // namespace

AdSpace::AdSpace(const QRectF& frame, QString slotId)
    : ui::View(frame)
    , m_slotId(std::move(slotId)) {
    setShadow(Qt::black, {0, -3}, 0.5, 3);
}

void AdSpace::runAd() {
    const quint64 serial = ++m_requestSerial;
    source().fetch(m_slotId, this, [this, serial](const AdReply& reply) {
        if (serial == m_requestSerial)
            handleReply(reply);
    });
}

void AdSpace::handleReply(const AdReply& reply) {
    switch (reply.outcome) {
    case AdReply::Outcome::Loaded:
        m_ad = reply.ad;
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

void AdSpace::touchesEnded(const ui::Touch& /*touch*/) {
    if (HttpAdSource::isWebUrl(m_ad.clickUrl))
        ui::Application::shared().openURL(m_ad.clickUrl);
}

void AdSpace::drawRect(QPainter& painter, const QRectF& /*rect*/) {
    if (!m_ad.image.isNull())
        painter.drawImage(bounds(), m_ad.image);
}

void AdSpace::setSource(AdSource* source) {
    installedSource = source;
}

AdSource& AdSpace::source() {
    if (installedSource)
        return *installedSource;
    // Made on first use and owned by the application, so it goes before Qt Network does.
    static QPointer<HttpAdSource> bundleSource;
    if (!bundleSource)
        bundleSource = new HttpAdSource(HttpAdSource::bundleEndpoint(), QCoreApplication::instance());
    return *bundleSource;
}

} // namespace kits
