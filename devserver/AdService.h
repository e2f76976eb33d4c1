#pragma once

// The ad networks' stand-in: "GET /ads?sid=<slot id>" answers a banner for the app's slot ids
// (JSON with "format", "adLayout", "image" and "click") and 204, no ad, for any other slot; the
// second network's "GET /mads?zone=<zone>" answers the same way for the app's zones;
// "GET /ads/banner/<slot id or zone>.png" draws the banner's picture, which says "Annonse" and
// names no slot.

#include <QSize>
#include <QString>

#include "devserver/HttpReply.h"

namespace devserver {

class Router;

class AdService {
public:
    static void addRoutes(Router& router);

private:
    static HttpReply adForSlot(const QString& slotId);
    static HttpReply banner(const QString& fileName);
    // The banner size of a known slot or zone; an empty size for any other.
    static QSize bannerSize(const QString& slotId);
};

} // namespace devserver
