#pragma once

// Serves the media that the sample data points at. Images ("media/<kind>/<name>.png") are small
// PNGs drawn on demand, each name with a colour of its own, sized by kind (logos, photos, profile
// pictures, video thumbnails, authorisation marks); every company video ("media/videos/<name>.mp4")
// is the same one-second clip.

#include "devserver/HttpReply.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace devserver {

class Router;

class MediaService {
public:
    static void addRoutes(Router& router);

    static HttpReply image(const QString& kind, const QString& fileName);
    static HttpReply video(const QString& fileName);

private:
    static QSize sizeOf(const QString& kind);
    static QImage drawnImage(const QSize& size, const QString& name);
};

} // namespace devserver
