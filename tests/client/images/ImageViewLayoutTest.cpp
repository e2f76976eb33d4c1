/*
 * Checks how ImageView sizes itself and how it handles taps. Each FitCase sets up a fresh 50 by 60
 * view, optionally with an image, and compares sizeThatFits against the expected size. The tap
 * fixture places the view inside a 320 by 480 root and drives the shared TouchRouter against the
 * root, so routing from root coordinates to the view is tested as well.
 */
#include <QImage>

#include <gtest/gtest.h>

#include "client/images/ImageView.h"
#include "platform/ui/TouchRouter.h"

namespace {

// Only the size matters to these tests, so the pixels are a flat gray.
ui::Image imageOfSize(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return ui::Image(image);
}

struct FitCase {
    const char* name;
    QSize image; // empty: no image
    bool aspectFitWidth;
    // A zero component leaves that dimension to the image: with a 120 by 90 image, {0, 40} gives
    // 120 by 40 and {70, 0} gives 70 by 90.
    QSizeF overrideFitSize;
    // The size offered to sizeThatFits. It is ignored when the view sizes itself to its image or
    // its frame.
    QSizeF given;
    QSizeF fits;
};

class ImageViewFitTest : public testing::TestWithParam<FitCase> {};

} // namespace

TEST_P(ImageViewFitTest, SizeThatFits) {
    const FitCase& fit = GetParam();
    // FrameWithoutImage expects exactly this 50 by 60 frame back when there is no image and no
    // aspect fit.
    ImageView view(QRectF(0, 0, 50, 60));
    if (!fit.image.isEmpty())
        view.setImage(imageOfSize(fit.image));
    view.setAspectFitWidth(fit.aspectFitWidth);
    view.setOverrideFitSize(fit.overrideFitSize);

    EXPECT_EQ(view.sizeThatFits(fit.given), fit.fits);
}

// AspectFitWidth keeps the offered width and scales the height to match. A 200 by 100 image at
// width 300 gives 300 * 100 / 200 = 150. Without an image, the offered size comes back unchanged.
// The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageViewFitTest,
    testing::Values(FitCase{"AspectFitWidth", {200, 100}, true, {0, 0}, {300, 10}, {300, 150}},
                    FitCase{"AspectFitWidthWithoutImage", {}, true, {0, 0}, {300, 10}, {300, 10}},
                    FitCase{"ImageSize", {120, 90}, false, {0, 0}, {10, 10}, {120, 90}},
                    FitCase{"OverriddenHeight", {120, 90}, false, {0, 40}, {10, 10}, {120, 40}},
                    FitCase{"OverriddenWidth", {120, 90}, false, {70, 0}, {10, 10}, {70, 90}},
                    FitCase{"FrameWithoutImage", {}, false, {0, 0}, {10, 10}, {50, 60}}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

class ImageViewTapTest : public testing::Test {
protected:
    ImageViewTapTest() { m_root.addSubview(m_view); }

    ui::View m_root{QRectF(0, 0, 320, 480)};
    ImageView* m_view = new ImageView(QRectF(10, 10, 100, 100));
    int m_taps = 0;
};

TEST_F(ImageViewTapTest, ATouchEndingOverTheViewRunsTheAction) {
    m_view->setOnClickAction([this] { ++m_taps; });
    ui::TouchRouter& router = ui::TouchRouter::shared();

    // Root point (50, 50) lies inside the view's frame from 10 to 110 on both axes, so the tap
    // reaches the view.
    router.tap(&m_root, QPointF(50, 50));
    EXPECT_EQ(m_taps, 1);

    ASSERT_TRUE(router.press(&m_root, QPointF(50, 50)));
    // The touch starts inside the view but ends at (200, 300), outside its frame, so the count
    // stays at 1.
    router.ended(QPointF(200, 300));
    EXPECT_EQ(m_taps, 1);
}

TEST_F(ImageViewTapTest, TakesTouchesOnlyWithAnAction) {
    EXPECT_FALSE(m_view->isUserInteractionEnabled());
    m_view->setOnClickAction([this] { ++m_taps; });
    EXPECT_TRUE(m_view->isUserInteractionEnabled());
    m_view->setOnClickAction(nullptr);

    EXPECT_FALSE(m_view->isUserInteractionEnabled());
    // Once the action is removed, a hit test at a point inside the frame no longer returns the
    // view.
    EXPECT_NE(m_root.hitTest(QPointF(50, 50)), m_view);
}
