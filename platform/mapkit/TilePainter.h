#pragma once

// Draws the tiles that cover what a camera sees, at the tile zoom level nearest to its own and
// scaled to fit. Tiles not at hand yet are left out (their loader fetches them). GUI thread only.

class QPainter;

namespace mapkit {

class MapCamera;
class TileLoader;

class TilePainter {
public:
    static constexpr int kMaxTileZoom = 20;

    static void draw(QPainter& painter, const MapCamera& camera, TileLoader& tiles);
};

} // namespace mapkit
