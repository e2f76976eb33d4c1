/*
 * Serves ad descriptions and banner images for a fixed set of slot and zone ids. Both ad routes
 * read the id from their own query key and share adForSlot. adForSlot answers 204 for unknown ids,
 * or JSON whose "image" path points at the banner route. The banner route strips the PNG suffix,
 * looks the id up in the same size table and paints a solid banner of that size.
 */
#include "AdService.h"

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QPainter>

#include "devserver/Router.h"

namespace devserver {

namespace {
const QString kClickUrl = QStringLiteral("https://annonse.example.com/5775");
const QColor kBannerColor(0xf0, 0x7d, 0x00);
} // namespace

void AdService::addRoutes(Router& router) {
    router.add("GET", QStringLiteral("/ads"), [](const RecordedRequest& request, const QStringList&) {
        // The id is fully decoded so that a percent-encoded id still matches; a missing key gives
        // an empty id and so 204.
        return adForSlot(request.query.queryItemValue(QStringLiteral("sid"), QUrl::FullyDecoded));
    });
    router.add("GET", QStringLiteral("/mads"), [](const RecordedRequest& request, const QStringList&) {
        return adForSlot(request.query.queryItemValue(QStringLiteral("zone"), QUrl::FullyDecoded));
    });
    router.add("GET", QStringLiteral("/ads/banner/*"),
               [](const RecordedRequest&, const QStringList& captures) { return banner(captures[0]); });
}

HttpReply AdService::adForSlot(const QString& slotId) {
    const QSize size = bannerSize(slotId);
    // The default size that bannerSize returns for unknown ids is empty, so every unknown id lands
    // here.
    if (size.isEmpty()) {
        HttpReply noAd;
        noAd.status = 204;
        return noAd;
    }
    return HttpReply::json(
        QJsonObject{{QStringLiteral("format"), QStringLiteral("banner")},
                    {QStringLiteral("adLayout"), QJsonObject{{QStringLiteral("width"), size.width()},
                                                             {QStringLiteral("height"), size.height()}}},
                    {QStringLiteral("image"), QStringLiteral("/ads/banner/%1%2").arg(slotId, kPngSuffix)},
                    {QStringLiteral("click"), kClickUrl}});
}

HttpReply AdService::banner(const QString& fileName) {
    // A name without the suffix becomes an empty id, whose size is empty, giving 404. For example,
    // "main-screen-slot" plus the suffix gives 320 by 100.
    const QString slotId = fileName.endsWith(kPngSuffix) ? fileName.chopped(kPngSuffix.size()) : QString();
    const QSize size = bannerSize(slotId);
    if (size.isEmpty())
        return HttpReply::notFound(QStringLiteral("not.found"),
                                   QStringLiteral("No such banner: %1").arg(fileName));
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBannerColor);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Annonse"));
    painter.end();
    return HttpReply::png(image);
}

QSize AdService::bannerSize(const QString& slotId) {
    if (slotId == QLatin1String("main-screen-slot"))
        return {320, 100};
    if (slotId == QLatin1String("main-screen-zone"))
        return {320, 54};
    const bool isResultSlot =
        slotId == QLatin1String("result-screen-slot") || slotId == QLatin1String("company-result-slot") ||
        slotId == QLatin1String("person-result-slot") || slotId == QLatin1String("result-screen-zone");
    return isResultSlot ? QSize(320, 50) : QSize();
}

} // namespace devserver
