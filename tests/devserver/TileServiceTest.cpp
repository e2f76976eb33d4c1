/*
 * Checks the development server's map tiles. In-range paths for a known style give a 256 by 256
 * PNG, and all others give 404. Tiles of sea and land, and of two styles, must differ in colour.
 */
#include "DevServerTestSupport.h"

#include <QImage>

namespace {

struct TilePathCase {
    const char* name;
    const char* path;
    int status;
};

void PrintTo(const TilePathCase& tileCase, std::ostream* os) {
    *os << tileCase.name;
}

class TileServiceTest : public DevServerTest, public testing::WithParamInterface<TilePathCase> {};

TEST_P(TileServiceTest, ServesTilesInsideTheWorldOnly) {
    const Exchange reply = get(GetParam().path);
    EXPECT_EQ(reply.status, GetParam().status);
    if (GetParam().status == 200) {
        EXPECT_EQ(reply.headers.value("content-type"), "image/png");
        EXPECT_EQ(QImage::fromData(reply.body, "PNG").size(), QSize(256, 256));
    }
}

// Going by the case names, the path reads style/zoom/column/row after tiles/5775. At zoom 6 the
// columns run 0 to 63, so column 64 is outside, as is row -1. Style 3, zoom 21 and a .jpg ending
// are refused.
INSTANTIATE_TEST_SUITE_P(Paths, TileServiceTest,
                         testing::Values(TilePathCase{"Oslo", "tiles/5775/0/6/33/18.png", 200},
                                         TilePathCase{"WholeWorld", "tiles/5775/2/0/0/0.png", 200},
                                         TilePathCase{"ColumnOutsideTheWorld", "tiles/5775/0/6/64/18.png",
                                                      404},
                                         TilePathCase{"NegativeRow", "tiles/5775/0/6/33/-1.png", 404},
                                         TilePathCase{"UnknownStyle", "tiles/5775/3/6/33/18.png", 404},
                                         TilePathCase{"TooDeep", "tiles/5775/0/21/0/0.png", 404},
                                         TilePathCase{"NotPng", "tiles/5775/0/6/33/18.jpg", 404}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevServerTest, TilesShowSeaAndLandInTheStylesColours) {
    const QImage sea = QImage::fromData(get("tiles/5775/0/6/30/19.png").body, "PNG");
    const QImage vectorLand = QImage::fromData(get("tiles/5775/0/6/33/18.png").body, "PNG");
    const QImage photoLand = QImage::fromData(get("tiles/5775/1/6/33/18.png").body, "PNG");
    // Only pixel 10,10 of each tile is compared, so the tiles need not be one colour throughout,
    // only differ at that pixel.
    EXPECT_NE(sea.pixelColor(10, 10), vectorLand.pixelColor(10, 10));
    EXPECT_NE(vectorLand.pixelColor(10, 10), photoLand.pixelColor(10, 10));
}

} // namespace
