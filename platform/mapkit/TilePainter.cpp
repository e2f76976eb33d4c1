/*
 * Chooses one tile zoom from the camera and turns the visible rectangle into column and row
 * ranges, measured from the world's west and north edges. It then asks the loader for each tile,
 * row by row, and draws the images it already has at the camera's scale.
 */
#include "TilePainter.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "platform/mapkit/MapCamera.h"
#include "platform/mapkit/TileLoader.h"
#include "platform/mapkit/WebMercator.h"

namespace mapkit {

namespace {

// The tiles from the index of first to that of last, both metres from the world's west or north
// edge, kept within the world.
std::pair<int, int> tileRange(double first, double last, double tileMetres, int tilesAcross) {
    // Positions outside the world fall on its edge tile. At zoom 1 there are 2 tiles, each
    // kHalfWorld wide, so a first of −5,000,000 floors to −1 and clamps to 0.
    const int from = std::clamp(int(std::floor(first / tileMetres)), 0, tilesAcross - 1);
    const int to = std::clamp(int(std::floor(last / tileMetres)), 0, tilesAcross - 1);
    return {from, to};
}

} // namespace

void TilePainter::draw(QPainter& painter, const MapCamera& camera, TileLoader& tiles) {
    // Rounds to the nearest level: a camera at 12.6 draws zoom 13 tiles, which tilePoints shrinks
    // to the camera's scale.
    const int zoom = std::clamp(int(std::lround(camera.zoomLevel())), 0, kMaxTileZoom);
    const int tilesAcross = 1 << zoom;
    const double tileMetres = 2 * WebMercator::kHalfWorld / tilesAcross;
    const double tilePoints = tileMetres / camera.metresPerPoint();
    const QRectF visible = camera.visibleMetres();
    const auto [firstColumn, lastColumn] =
        tileRange(visible.left() + WebMercator::kHalfWorld, visible.right() + WebMercator::kHalfWorld,
                  tileMetres, tilesAcross);
    const auto [firstRow, lastRow] =
        tileRange(WebMercator::kHalfWorld - visible.bottom(), WebMercator::kHalfWorld - visible.top(),
                  tileMetres, tilesAcross);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // A null image means the loader is decoding it, fetching it or waiting out a failure;
            // its signals bring the next draw.
            const QImage image = tiles.tile(TileKey{zoom, column, row});
            if (image.isNull()) {
                continue;
            }
            const QPointF northWest(column * tileMetres - WebMercator::kHalfWorld,
                                    WebMercator::kHalfWorld - row * tileMetres);
            painter.drawImage(QRectF(camera.pointForMetres(northWest), QSizeF(tilePoints, tilePoints)),
                              image);
        }
    }
}

} // namespace mapkit
