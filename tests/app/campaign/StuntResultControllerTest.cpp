/*
 * Tests the campaign screen, StuntResultController, opened modally through the CampaignScreenTest
 * fixture with a RecordingWebEngineFactory. The factory records each web engine the screen creates
 * and lets the test drive that engine's loads. Covered are the request sent for the page, layout
 * and the web view's delegate, the loading spinner, and the error alert on an engine failure or
 * timeout. Also covered are the refusal to load non-web addresses, which navigations go ahead, the
 * navigation bar, and per-device frames. The manual clock is advanced by hand so that alert
 * closings, dismissals and the timeout run without waiting.
 */
#include <gtest/gtest.h>

#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/RecordingWebEngineFactory.h"

#include "CampaignScreenTest.h"
#include "support/DeviceScope.h"

using foundation::Strings;

namespace {

const QString kCampaignUrl = QStringLiteral("https://kampanje.example/sommer?kilde=app");

class StuntResultControllerTest : public CampaignScreenTest {
protected:
    // The engine most recently created through the recording factory; the tests assert it is
    // non-null before use.
    ui::RecordingWebEngine* engine() const { return engines.lastEngine(); }

    ui::RecordingWebEngineFactory engines;
};

TEST_F(StuntResultControllerTest, LoadsThePageAfreshIntoAWebViewFillingTheScreen) {
    StuntResultController* screen = open(kCampaignUrl);

    ASSERT_NE(engine(), nullptr);
    // The page is fetched with both local and remote caches ignored. Its timeout of 15 pairs with
    // the 15000 the timeout case advances the clock by.
    const ui::UrlRequest expected{QUrl(kCampaignUrl),
                                  ui::UrlRequestCachePolicy::ReloadIgnoringLocalAndRemoteCacheData, 15};
    EXPECT_EQ(engine()->requests(), QList<ui::UrlRequest>{expected});
    // 320×568 is the phone frame, the same as in the frame test below.
    EXPECT_EQ(screen->frame(), QRectF(0, 0, 320, 568));
    EXPECT_EQ(screen->view()->autoresizingMask(), unsigned(ui::FlexibleWidth | ui::FlexibleHeight));
    EXPECT_EQ(screen->view()->backgroundColor(), DesignElements::backgroundGreyColor());
    EXPECT_EQ(screen->webView()->superview(), screen->view());
    EXPECT_EQ(screen->webView()->frame(), screen->view()->bounds());
    EXPECT_EQ(screen->webView()->delegate(), screen);
}

TEST_F(StuntResultControllerTest, ShowsASpinnerWhileThePageLoads) {
    open(kCampaignUrl);
    // Starting a load raises the spinner; finishing it and advancing the clock removes it, while
    // the screen stays open.
    engine()->startLoad();

    AlertView* spinner = shownAlert();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->message(), Strings::localized("RetrievingResultText"));
    EXPECT_TRUE(buttonTitles(spinner).isEmpty());

    engine()->finishLoad();
    clock.clock.advance(1000);
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_TRUE(isScreenOpen());
}

struct FailureCase {
    const char* name;
    bool timesOut; // else the engine reports the failure
};

class StuntResultControllerFailureTest : public StuntResultControllerTest,
                                         public testing::WithParamInterface<FailureCase> {};

TEST_P(StuntResultControllerFailureTest, AFailedPageShowsTheErrorAlertWhoseCloseButtonClosesTheScreen) {
    open(kCampaignUrl);
    engine()->startLoad();
    // Advancing 15000 passes the request's timeout, which gives the fixed message "The request
    // timed out.". An engine failure passes its own description through verbatim.
    if (GetParam().timesOut)
        clock.clock.advance(15000);
    else
        engine()->failLoad(foundation::Error::withDescription(QStringLiteral("WebEngineErrorDomain"), -105,
                                                              QStringLiteral("Fant ikke tjeneren.")));

    AlertView* error = shownAlert();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message(), GetParam().timesOut ? QStringLiteral("The request timed out.")
                                                    : QStringLiteral("Fant ikke tjeneren."));
    EXPECT_EQ(buttonTitles(error), QStringList{Strings::localized("Close")});
    EXPECT_TRUE(isScreenOpen());

    // Closing the error alert also dismisses the whole screen.
    closeAlert(error);
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_FALSE(isScreenOpen());
}

// With the empty prefix, the names are just EngineFailure and TimeOut.
INSTANTIATE_TEST_SUITE_P(, StuntResultControllerFailureTest,
                         testing::Values(FailureCase{"EngineFailure", false}, FailureCase{"TimeOut", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each address is empty, relative or has a scheme other than http or https. The screen still
// builds an engine and a web view, but no request is issued. Each address gets its own recording
// factory, and the dismiss plus clock advance let the screen close before the next open.
TEST_F(StuntResultControllerTest, AnAddressThatIsNotAWebPageIsNotLoaded) {
    for (const char* address : {"file:///etc/passwd", "javascript:alert(document.cookie)",
                                "ftp://kampanje.example/", "tel:23723989", "", "kampanje.example/sommer"}) {
        ui::RecordingWebEngineFactory engines;
        StuntResultController* screen = open(QString::fromLatin1(address));
        ASSERT_NE(engines.lastEngine(), nullptr) << address;
        EXPECT_TRUE(engines.lastEngine()->requests().isEmpty()) << address;
        EXPECT_NE(screen->webView(), nullptr) << address;
        screen->dismiss();
        clock.clock.advance(1000);
    }
}

// Only navigation type Other, which covers the screen's own load, is allowed; clicked links,
// forms, history moves and reloads are refused. Refused links are not handed to the address opener
// either.
TEST_F(StuntResultControllerTest, OnlyTheScreensOwnLoadsGoAhead) {
    open(kCampaignUrl);
    const QUrl link(QStringLiteral("https://annen.example/"));
    const struct {
        ui::WebViewNavigationType type;
        bool allowed;
    } cases[] = {
        {ui::WebViewNavigationType::LinkClicked, false},
        {ui::WebViewNavigationType::FormSubmitted, false},
        {ui::WebViewNavigationType::BackForward, false},
        {ui::WebViewNavigationType::Reload, false},
        {ui::WebViewNavigationType::FormResubmitted, false},
        {ui::WebViewNavigationType::Other, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine()->navigate(link, c.type), c.allowed) << int(c.type);
    EXPECT_TRUE(opener.opened().isEmpty());
}

// The title view is the logo, and the single right bar item wraps a 50×33 "Close" button in bold
// 14-point Open Sans. TouchUpInside stands in for a tap, and the clock advance lets the dismissal
// finish.
TEST_F(StuntResultControllerTest, TheNavigationBarShowsTheLogoAndACloseButtonThatClosesTheScreen) {
    StuntResultController* screen = open(kCampaignUrl);
    ui::NavigationItem* item = screen->navigationItem();

    auto* logo = qobject_cast<ui::ImageView*>(item->titleView());
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->image().toImage(), DesignElements::titleLogoImage().toImage());
    ASSERT_EQ(item->rightBarButtonItems().size(), 1);
    auto* close = qobject_cast<ui::Button*>(item->rightBarButtonItems()[0]->customView());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->title(ui::Control::Normal), Strings::localized("Close"));
    EXPECT_EQ(close->frame().size(), QSizeF(50, 33));
    EXPECT_EQ(close->titleLabel()->font(), FontFactory::font_OpenSansBoldWithSize(14));

    close->sendActions(ui::Control::Event::TouchUpInside);
    clock.clock.advance(1000);
    EXPECT_FALSE(isScreenOpen());
}

// Runs without the fixture. Phones get 320×568 upright and tablets 1024×768 in landscape, and
// three routes must agree: deviceSpecificRect, the screen inside the modal navigation controller,
// and a directly constructed controller.
TEST(StuntResultControllerFrameTest, PhonesShowTheScreenUprightAndTabletsInLandscape) {
    const struct {
        ui::Idiom idiom;
        QRectF frame;
    } cases[] = {
        {ui::Idiom::Phone, QRectF(0, 0, 320, 568)},
        {ui::Idiom::Pad, QRectF(0, 0, 1024, 768)},
    };
    for (const auto& c : cases) {
        const DeviceScope device(QStringLiteral("7.1"), c.idiom);
        EXPECT_EQ(StuntResultController::deviceSpecificRect(), c.frame) << int(c.idiom);
        ui::RecordingWebEngineFactory engines;
        // Nothing presents this navigation controller, so unique_ptr owns and frees it.
        const std::unique_ptr<ui::NavigationController> navigation(
            StuntResultController::modalStuntControllerWithUrl(kCampaignUrl));
        auto* screen = qobject_cast<StuntResultController*>(navigation->viewControllers().value(0));
        EXPECT_EQ(screen->frame(), c.frame) << int(c.idiom);
        // Built straight from the rect rather than through the modal factory; calling view() loads
        // its view so the frame can be read.
        StuntResultController unstacked(StuntResultController::deviceSpecificRect(), kCampaignUrl);
        EXPECT_EQ(unstacked.view()->frame(), c.frame) << int(c.idiom);
    }
}

} // namespace
