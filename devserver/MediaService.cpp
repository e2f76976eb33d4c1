/*
 * Serves generated media. PNG images are drawn on request at a size fixed by the kind segment of
 * the path. One bundled MP4 resource is returned for every video name. Neither reads the
 * directory; each reply depends only on the path.
 */
#include "MediaService.h"

#include "devserver/Router.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>

namespace devserver {

namespace {
const QString kMp4Suffix = QStringLiteral(".mp4");
const QString kSampleVideo = QStringLiteral(":/devserver/sample-video.mp4");

const QHash<QString, QSize> kSizeByKind{{QStringLiteral("logos"), {200, 80}},
                                        {QStringLiteral("photos"), {480, 320}},
                                        {QStringLiteral("profiles"), {120, 120}},
                                        {QStringLiteral("thumbnails"), {320, 180}},
                                        {QStringLiteral("marks"), {64, 64}}};
} // namespace

void MediaService::addRoutes(Router& router) {
    router.add("GET", QStringLiteral("/media/videos/*"),
               [](const RecordedRequest&, const QStringList& captures) { return video(captures[0]); });
    // The image route passes its two captures as kind and file name; video names have their own
    // route above.
    router.add("GET", QStringLiteral("/media/*/*"), [](const RecordedRequest&, const QStringList& captures) {
        return image(captures[0], captures[1]);
    });
}

HttpReply MediaService::image(const QString& kind, const QString& fileName) {
    const QSize size = sizeOf(kind);
    // An unknown kind yields a default QSize, which is empty, so it answers 404 just like a name
    // without ".png".
    if (size.isEmpty() || !fileName.endsWith(kPngSuffix))
        return HttpReply::notFound(QStringLiteral("not.found"),
                                   QStringLiteral("No such image: %1/%2").arg(kind, fileName));
    // The suffix is cut off before drawing, so the colour depends on the bare name alone.
    return HttpReply::png(drawnImage(size, fileName.chopped(kPngSuffix.size())));
}

HttpReply MediaService::video(const QString& fileName) {
    QFile clip(kSampleVideo);
    // Any name ending in ".mp4" gets the same clip. 404 comes only for another suffix or when the
    // resource cannot be opened.
    if (!fileName.endsWith(kMp4Suffix) || !clip.open(QIODevice::ReadOnly))
        return HttpReply::notFound(QStringLiteral("not.found"),
                                   QStringLiteral("No such video: %1").arg(fileName));
    return {200, {{"Content-Type", "video/mp4"}}, clip.readAll()};
}

QSize MediaService::sizeOf(const QString& kind) {
    return kSizeByKind.value(kind);
}

QImage MediaService::drawnImage(const QSize& size, const QString& name) {
    // Hashing the name picks a hue from 0 to 359, so within a run the same name always draws in
    // the same colour.
    const QColor background = QColor::fromHsv(int(qHash(name) % 360), 140, 200);
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background.lighter(150));
    // A fifth of the shorter side insets the lighter ellipse. A logo of 200 by 80 gets an inset of
    // 16 and an ellipse of 168 by 48.
    const int inset = std::min(size.width(), size.height()) / 5;
    painter.drawEllipse(QRect(QPoint(0, 0), size).adjusted(inset, inset, -inset, -inset));
    // Ending the painter before returning completes the drawing into the image.
    painter.end();
    return image;
}

} // namespace devserver
