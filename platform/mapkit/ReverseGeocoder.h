#pragma once

// Asks the map vendor's reverse-geocoding service what lies at a coordinate, at the URL template
// kConstantsKey of Constants.plist ({position}: latitude and longitude joined by a comma), and
// hands the reply over uninterpreted. The delegate hears of it later on the GUI thread; a new
// request drops the answer of the one before. GUI thread only; owned by its parent; the delegate
// is not owned.

#include <QLatin1StringView>
#include <QObject>

#include "platform/mapkit/Coordinate.h"
#include "platform/mapkit/MapServiceRequest.h"
#include "platform/mapkit/ReverseGeocoderDelegate.h"
#include "platform/mapkit/ServiceUrlTemplate.h"
#include "platform/ui/WeakDelegate.h"

namespace mapkit {

class ReverseGeocoder : public QObject {
    Q_OBJECT

public:
    static constexpr QLatin1StringView kConstantsKey{"MapReverseGeocodeURLTemplate"};

    ReverseGeocoder(ReverseGeocoderDelegate* delegate, QObject* parent);

    ReverseGeocoderDelegate* delegate() const { return m_delegate.get(); }

    void reverseGeocode(const Coordinate& position);

private:
    void deliverReply(const QJsonObject& reply);
    void deliverFailure(const foundation::Error& error);

    ui::WeakDelegate<ReverseGeocoderDelegate> m_delegate;
    ServiceUrlTemplate m_urlTemplate;
    MapServiceRequest* m_request;
};

} // namespace mapkit
