#pragma once

// What a reverse geocoder tells its delegate. The delegate must be a QObject; the geocoder does
// not own it.

#include <QVariantMap>

#include "platform/foundation/Error.h"

namespace mapkit {

class ReverseGeocoder;

class ReverseGeocoderDelegate {
public:
    virtual ~ReverseGeocoderDelegate() = default;

    // reply: the service's reply as it came, read into a dictionary.
    virtual void reverseGeocoderDidFinish(ReverseGeocoder* geocoder, const QVariantMap& reply) = 0;
    virtual void reverseGeocoderDidFail(ReverseGeocoder* geocoder, const foundation::Error& error) = 0;
};

} // namespace mapkit
