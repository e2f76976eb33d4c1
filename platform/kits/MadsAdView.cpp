/*
 * Drives one zone view through a request serial. updateAd bumps the serial and asks the shared
 * source, and a reply is handled only if the serial still matches the one it was sent with; a
 * newer request, a stop of the ad server or stopEverythingAndNotifyDelegate therefore drops it
 * silently. handleReply stores a loaded ad and repaints, or turns no-ad and failures into delegate
 * calls; drawRect and touchesEnded then use the stored ad.
 */
#include "MadsAdView.h"

#include <QPainter>

#include "platform/kits/HttpAdSource.h"
#include "platform/kits/InstallableAdSource.h"
#include "platform/kits/MadsAdServer.h"
#include "platform/ui/Application.h"

namespace kits {

namespace {

InstallableAdSource& madsAdSource() {
    // One source shared by every view; its HTTP source asks with the key "zone".
    static InstallableAdSource source(QStringLiteral("MadsAdEndpoint"), QStringLiteral("zone"));
    return source;
}

} // namespace

MadsAdView::MadsAdView(const QRectF& frame, QString zone, MadsAdViewDelegate* delegate)
    : ui::View(frame)
    , m_zone(std::move(zone))
    , m_delegate(delegate) {
    // Any stop of the shared server cancels this view's open request.
    connect(&MadsAdServer::shared(), &MadsAdServer::stopped, this, &MadsAdView::cancelRequest);
}

void MadsAdView::updateAd() {
    // Bumped before the running check, so even a refused update drops the answer to an earlier
    // request.
    const quint64 serial = ++m_requestSerial;
    if (!MadsAdServer::shared().isRunning()) {
        fail(foundation::Error::withDescription(kErrorDomain, AdServerNotRunning,
                                                QStringLiteral("The ad server is not running")));
        return;
    }
    m_loading = true;
    // The view is the context, so HttpAdSource's transfers and callbacks end with it.
    madsAdSource().get().fetch(m_zone, this, [this, serial](const AdReply& reply) {
        if (serial == m_requestSerial)
            handleReply(reply);
    });
}

void MadsAdView::handleReply(const AdReply& reply) {
    m_loading = false;
    switch (reply.outcome) {
    case AdReply::Outcome::Loaded:
        m_ad = reply.ad;
        m_hasAd = true;
        update();
        if (m_delegate)
            m_delegate->didReceiveAd(this);
        break;
    case AdReply::Outcome::NoAd:
        fail(foundation::Error::withDescription(kErrorDomain, NoAdForZone,
                                                QStringLiteral("No ad for the zone")));
        break;
    case AdReply::Outcome::Failed:
        fail(reply.error);
        break;
    }
}

void MadsAdView::fail(const foundation::Error& error) {
    if (m_delegate)
        m_delegate->didFailToReceiveAd(this, error);
}

void MadsAdView::cancelRequest() {
    // A pending reply now carries an old serial and is ignored when it arrives.
    ++m_requestSerial;
    m_loading = false;
}

void MadsAdView::stopEverythingAndNotifyDelegate() {
    cancelRequest();
    m_ad = {};
    m_hasAd = false;
    update();
    if (m_delegate)
        m_delegate->didStopEverything(this);
}

void MadsAdView::touchesEnded(const ui::Touch& /*touch*/) {
    // The URL is checked again because an installed source may hand over any link.
    if (m_hasAd && HttpAdSource::isWebUrl(m_ad.clickUrl))
        ui::Application::shared().openURL(m_ad.clickUrl);
}

void MadsAdView::drawRect(QPainter& painter, const QRectF& /*rect*/) {
    if (m_hasAd)
        painter.drawImage(bounds(), m_ad.image);
}

void MadsAdView::setSource(AdSource* source) {
    madsAdSource().install(source);
}

} // namespace kits
