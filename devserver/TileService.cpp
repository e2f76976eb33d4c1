/*
 * Checks a tile request's numbers and draws the tile as a PNG. The tile is a flat fill chosen by
 * isSea and the style, with a faint grid and the tile's numbers as text.
 */
#include "TileService.h"

#include "devserver/Router.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace devserver {

namespace {
constexpr int kTileSize = 256;
constexpr int kGridStep = 64;
constexpr int kMaxZoom = 20;
const QColor kSeaColor(0xa9, 0xd3, 0xf0);
// Land in the vector, aerial-photo and hybrid styles.
const QColor kLandColors[] = {QColor(0xf2, 0xef, 0xe6), QColor(0x6b, 0x8e, 0x4e), QColor(0x8f, 0xa8, 0x6c)};

std::optional<int> number(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}
} // namespace

void TileService::addRoutes(Router& router) {
    router.add("GET", QStringLiteral("/tiles/*/*/*/*/*"),
               [](const RecordedRequest&, const QStringList& captures) {
                   // There are five captures. The first segment after tiles is not used; the
                   // others are style, zoom, column and the row with its suffix.
                   return tile(captures[1], captures[2], captures[3], captures[4]);
               });
}

HttpReply TileService::tile(const QString& style, const QString& zoom, const QString& column,
                            const QString& rowFile) {
    const auto styleNumber = number(style);
    const auto z = number(zoom);
    const auto x = number(column);
    // A row without the suffix, or with a non-number before it, gives no y and so a 404.
    const auto y = rowFile.endsWith(kPngSuffix) ? number(rowFile.chopped(kPngSuffix.size())) : std::nullopt;
    // The zoom range is checked before the shifts, so 1 << z shifts by at most 20. At zoom 2,
    // columns and rows run from 0 to 3.
    const bool valid = styleNumber && *styleNumber >= 0 && *styleNumber < int(std::size(kLandColors)) && z &&
                       *z >= 0 && *z <= kMaxZoom && x && y && *x >= 0 && *y >= 0 && *x < (1 << *z) &&
                       *y < (1 << *z);
    if (!valid)
        return HttpReply::notFound(
            QStringLiteral("not.found"),
            QStringLiteral("No such tile: %1/%2/%3/%4").arg(style, zoom, column, rowFile));
    return HttpReply::png(drawnImage(*styleNumber, *z, *x, *y));
}

// The sea west of longitude 5 and south of latitude 57.5, measured at the tile's centre.
bool TileService::isSea(int zoom, int column, int row) {
    // Inverts the Web Mercator tile grid at the tile centre: zoom 1, column 1, row 0 gives
    // longitude 90 and latitude about 66.5, so that tile is land. A longitude below 5 or a
    // latitude below 57.5 is enough to make a tile sea.
    const double tiles = std::exp2(zoom);
    const double longitude = (column + 0.5) / tiles * 360 - 180;
    const double latitude = qRadiansToDegrees(std::atan(std::sinh(M_PI * (1 - 2 * (row + 0.5) / tiles))));
    return longitude < 5 || latitude < 57.5;
}

QImage TileService::drawnImage(int style, int zoom, int column, int row) {
    QImage image(kTileSize, kTileSize, QImage::Format_RGB32);
    image.fill(isSea(zoom, column, row) ? kSeaColor : kLandColors[style]);
    QPainter painter(&image);
    painter.setPen(QColor(0, 0, 0, 40));
    for (int offset = 0; offset < kTileSize; offset += kGridStep) {
        painter.drawLine(offset, 0, offset, kTileSize);
        painter.drawLine(0, offset, kTileSize, offset);
    }
    painter.drawText(QRect(0, 0, kTileSize, kTileSize), Qt::AlignCenter,
                     QStringLiteral("%1/%2/%3").arg(zoom).arg(column).arg(row));
    // Ends painting before the image is returned, so the returned image holds every stroke.
    painter.end();
    return image;
}

} // namespace devserver
