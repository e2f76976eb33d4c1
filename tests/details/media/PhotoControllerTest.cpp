/*
 * Drives PhotoController, a full-screen photo viewer, presented from a 320-point-wide controller
 * whose appearance transition the fixture runs. Each photo gets a page in a horizontally paging
 * scroll view, plus a bar and a title label among the fade views. A page control both follows the
 * scroll position and sets it. Animations only complete when the manual clock is advanced, so
 * tests advance it after acting and before checking offsets or alpha. Presenting the viewer hides
 * the shared application's status bar, so the fixture shows it again at the end.
 */
#include <gtest/gtest.h>

#include "details/media/PhotoController.h"
#include "platform/foundation/ManualClock.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/View.h"
#include "support/TestEnvironment.h"

namespace {

constexpr qreal kWidth = 320;

class PhotoControllerTest : public testing::Test {
protected:
    // Gives the presenter a frame and runs its appearance transition, so that it counts as on
    // screen and can present the viewer.
    PhotoControllerTest() {
        presenter.view()->setFrame(QRectF(0, 0, kWidth, 548));
        presenter.beginAppearanceTransition(true, false);
        presenter.endAppearanceTransition();
    }
    // The status-bar flag lives on the shared application, so a test that leaves it hidden would
    // carry over into the next test.
    ~PhotoControllerTest() override { ui::Application::shared().setStatusBarHidden(false); }

    // Builds one numbered URL per title, so the album's titles and URLs line up one to one. The
    // viewer is then presented without animation.
    PhotoController* present(const QStringList& titles) {
        QStringList urls;
        for (qsizetype i = 0; i < titles.size(); ++i)
            urls.append(QStringLiteral("https://bilder.example.no/%1.jpg").arg(i));
        auto* controller = new PhotoController(PhotoAlbum(QString(), titles, urls));
        presenter.presentViewController(controller, false);
        return controller;
    }
    PhotoController* presentThreePhotos() {
        return present({QStringLiteral("Butikken"), QStringLiteral("Lageret"), QStringLiteral("Kontoret")});
    }
    // The cast skips the button, the indicator and the bars, which leaves only the photo titles,
    // in page order.
    QStringList titleTexts(const PhotoController* controller) const {
        QStringList texts;
        for (ui::View* view : controller->fadeViews()) {
            if (auto* label = qobject_cast<ui::Label*>(view))
                texts.append(label->text());
        }
        return texts;
    }

    TestEnvironment environment;
    foundation::ManualClockScope clock;
    ui::ViewController presenter;
};

TEST_F(PhotoControllerTest, ShowsOnePagePerPhotoWithItsTitleAndHidesTheStatusBar) {
    PhotoController* controller = presentThreePhotos();

    EXPECT_EQ(controller->pageControl()->numberOfPages(), 3);
    EXPECT_TRUE(controller->scrollView()->isPagingEnabled());
    // Content width is the number of pages times the viewer width: 3 × 320 = 960.
    EXPECT_EQ(controller->scrollView()->contentSize().width(), 3 * kWidth);
    EXPECT_EQ(titleTexts(controller), (QStringList{QStringLiteral("Butikken"), QStringLiteral("Lageret"),
                                                   QStringLiteral("Kontoret")}));
    // The close button, the indicator, then a bar and a label per photo.
    EXPECT_EQ(controller->fadeViews().size(), 2 + 2 * 3);
    EXPECT_EQ(controller->fadeViews().first(), controller->exitButton());
    EXPECT_TRUE(ui::Application::shared().isStatusBarHidden());
}

TEST_F(PhotoControllerTest, AppearingAgainAddsThePhotosNoSecondTime) {
    PhotoController* controller = presentThreePhotos();
    // Records the page-view count after the first appearance, so the count after reappearing can
    // be compared with it.
    const qsizetype pageViews = controller->scrollView()->subviews().size();

    // Disappearing and then appearing again must reuse the existing pages and labels rather than
    // add a second set.
    controller->beginAppearanceTransition(false, false);
    controller->endAppearanceTransition();
    controller->beginAppearanceTransition(true, false);
    controller->endAppearanceTransition();

    EXPECT_EQ(controller->scrollView()->subviews().size(), pageViews);
    EXPECT_EQ(controller->fadeViews().size(), 2 + 2 * 3);
    EXPECT_EQ(titleTexts(controller).size(), 3);
}

TEST_F(PhotoControllerTest, OnePhotoMakesOnePageThatCannotScroll) {
    PhotoController* controller = present({QStringLiteral("Fasaden")});

    EXPECT_EQ(controller->pageControl()->numberOfPages(), 1);
    EXPECT_EQ(controller->scrollView()->contentSize().width(), kWidth);
    // When the content is exactly as wide as the view, the largest offset is 320 − 320 = 0, so
    // paging has nowhere to go.
    EXPECT_EQ(controller->scrollView()->maximumContentOffset().x(), 0);
}

struct ScrollCase {
    const char* name;
    qreal offset;
    int page;
};

class PhotoControllerScrollTest : public PhotoControllerTest,
                                  public testing::WithParamInterface<ScrollCase> {};

TEST_P(PhotoControllerScrollTest, TheIndicatorShowsThePageMostInView) {
    PhotoController* controller = presentThreePhotos();

    controller->scrollView()->setContentOffset(QPointF(GetParam().offset, 0));

    EXPECT_EQ(controller->pageControl()->currentPage(), GetParam().page);
}

// The page is the offset divided by the width, rounded to the nearest page and kept within range.
// 159/320 stays on page 0, 160/320 reaches page 1, and an overscroll to 810 still shows page 2,
// the last page.
const ScrollCase kScrollCases[] = {
    {"start", 0, 0},
    {"justBeforeHalfway", kWidth / 2 - 1, 0},
    {"halfway", kWidth / 2, 1},
    {"lastPage", 2 * kWidth, 2},
    {"bouncingPastTheEnd", 2 * kWidth + kWidth / 2 + 10, 2},
};
INSTANTIATE_TEST_SUITE_P(Offsets, PhotoControllerScrollTest, testing::ValuesIn(kScrollCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(PhotoControllerTest, TheIndicatorPagesTheScrollView) {
    PhotoController* controller = presentThreePhotos();

    controller->pageControl()->setCurrentPage(2);
    // The test sends the value-changed action itself after setting the page, then advances the
    // clock so the scroll animation ends at 2 × 320 = 640.
    controller->pageControl()->sendActions(ui::Control::Event::ValueChanged);
    clock.clock.advance(1000);

    EXPECT_EQ(controller->scrollView()->contentOffset(), QPointF(2 * kWidth, 0));
}

TEST_F(PhotoControllerTest, PagingOutsideTheAlbumDoesNothing) {
    PhotoController* controller = presentThreePhotos();
    controller->pageToIndex(1);
    clock.clock.advance(1000);

    // Index -1 and index 3 both fall outside the three pages, so the offset must stay at page 1,
    // which is 320.
    controller->pageToIndex(-1);
    controller->pageToIndex(3);
    clock.clock.advance(1000);

    EXPECT_EQ(controller->scrollView()->contentOffset(), QPointF(kWidth, 0));
}

TEST_F(PhotoControllerTest, TheCloseButtonDismissesTheViewerAndShowsTheStatusBar) {
    PhotoController* controller = presentThreePhotos();
    ASSERT_EQ(presenter.presentedViewController(), controller);

    // The close action animates the dismissal, so the clock is advanced before checking that
    // nothing is presented and that the status bar is back.
    controller->exitButton()->sendActions(ui::Control::Event::TouchUpInside);
    clock.clock.advance(1000);

    EXPECT_EQ(presenter.presentedViewController(), nullptr);
    EXPECT_FALSE(ui::Application::shared().isStatusBarHidden());
}

TEST_F(PhotoControllerTest, ATapBringsFadedButtonsBack) {
    PhotoController* controller = presentThreePhotos();
    // Fades every view out by hand so the toggle has something to bring back. After the animation,
    // each view must be fully opaque again.
    for (ui::View* view : controller->fadeViews())
        view->setAlpha(0);

    controller->toggleFadeButtons();
    clock.clock.advance(1000);

    for (ui::View* view : controller->fadeViews())
        EXPECT_EQ(view->alpha(), 1);
}

} // namespace
