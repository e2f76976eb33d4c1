/*
 * Checks that AdFrame::forAd reads the adLayout width and height from the ad JSON and scales them
 * to a 320-point screen width with a 320 limit. It gives no frame for sizes that are missing,
 * under a pixel, negative or beyond an int.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "app/ads/AdFrame.h"

namespace {

// Ad information as the ad endpoint's JSON gives it, sized for a 320 x 568 screen whose ads may be
// as high as its width.
struct LayoutCase {
    const char* name;
    const char* adInfo;
    std::optional<QRectF> expectedFrame;
};

class AdFrameTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(AdFrameTest, OnlyWholePixelCountsGiveAFrame) {
    const LayoutCase& layout = GetParam();
    const QVariantMap adInfo = QJsonDocument::fromJson(layout.adInfo).object().toVariantMap();

    EXPECT_EQ(AdFrame::forAd(adInfo, QSizeF(320, 568), 320), layout.expectedFrame);
}

// Fractions are cut first: 160.9 x 25.9 becomes 160 x 25, then doubled to the screen width as 320
// x 50. A height of 2147483647 is capped at 320, which leaves a width under a pixel centred at x
// 160.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AdFrameTest,
    testing::Values(
        LayoutCase{"FractionsAreTruncated", R"({"adLayout":{"width":160.9,"height":25.9}})",
                   QRectF(0, 0, 320, 50)},
        LayoutCase{"TheLargestIntIsReducedToTheLimit", R"({"adLayout":{"width":1,"height":2147483647}})",
                   QRectF(160, 0, 0, 320)},
        LayoutCase{"AHeightBeyondAnIntIsNoSize", R"({"adLayout":{"width":1,"height":1e17}})", std::nullopt},
        LayoutCase{"AWidthBeyondAnIntIsNoSize", R"({"adLayout":{"width":1e300,"height":50}})", std::nullopt},
        LayoutCase{"LessThanAPixelIsNoSize", R"({"adLayout":{"width":0.5,"height":50}})", std::nullopt},
        LayoutCase{"ANegativeHeightIsNoSize", R"({"adLayout":{"width":320,"height":-50}})", std::nullopt},
        LayoutCase{"NoLayoutIsNoSize", R"({"format":"banner"})", std::nullopt}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

} // namespace
