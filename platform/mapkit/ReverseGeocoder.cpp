/*
 * Builds each request URL from the bundle's template and passes the shared MapServiceRequest's
 * replies and failures to the delegate while it still exists.
 */
#include "ReverseGeocoder.h"

namespace mapkit {

ReverseGeocoder::ReverseGeocoder(ReverseGeocoderDelegate* delegate, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate)
    , m_urlTemplate(ServiceUrlTemplate::fromBundle(kConstantsKey))
    , m_request(new MapServiceRequest([this](const QJsonObject& reply) { deliverReply(reply); },
                                      [this](const foundation::Error& error) { deliverFailure(error); },
                                      this)) {}

void ReverseGeocoder::reverseGeocode(const Coordinate& position) {
    // The position fills the {position} placeholder, so (52.5, 13.4) goes out as
    // 52.5000000%2C13.4000000.
    m_request->get(
        m_urlTemplate.urlWith({{QStringLiteral("position"), ServiceUrlTemplate::coordinateValue(position)}}));
}

void ReverseGeocoder::deliverReply(const QJsonObject& reply) {
    // Once the delegate is destroyed, get() gives null and the answer is dropped without a call.
    if (ReverseGeocoderDelegate* delegate = m_delegate.get()) {
        delegate->reverseGeocoderDidFinish(this, reply.toVariantMap());
    }
}

void ReverseGeocoder::deliverFailure(const foundation::Error& error) {
    if (ReverseGeocoderDelegate* delegate = m_delegate.get()) {
        delegate->reverseGeocoderDidFail(this, error);
    }
}

} // namespace mapkit
