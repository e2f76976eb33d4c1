#pragma once

// Serves map tiles ("tiles/<source>/<style>/<z>/<x>/<y>.png"): 256-pixel PNGs drawn on demand,
// sea blue or land in the style's colour, with a grid and the tile's numbers on it.

#include "devserver/HttpReply.h"

#include <QImage>
#include <QString>

namespace devserver {

class Router;

class TileService {
public:
    static void addRoutes(Router& router);

    static HttpReply tile(const QString& style, const QString& zoom, const QString& column,
                          const QString& rowFile);

private:
    static bool isSea(int zoom, int column, int row);
    static QImage drawnImage(int style, int zoom, int column, int row);
};

} // namespace devserver
