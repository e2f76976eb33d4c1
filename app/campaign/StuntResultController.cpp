/*
 * Builds a modal screen that shows one campaign page. modalStuntControllerWithUrl wraps the
 * controller in a navigation controller and only then styles the bar. loadView builds the web view
 * and starts an uncached request. The web view's delegate calls then drive one spinner alert held
 * in m_alertView: start shows a new spinner, and finish and failure close it. A failure also
 * raises the error alert, whose close action dismisses the screen.
 */
#include "StuntResultController.h"

#include "platform/foundation/Strings.h"

#include "app/errors/ErrorHandler.h"
#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "client/config/Is.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"

using foundation::Strings;

ui::NavigationController* StuntResultController::modalStuntControllerWithUrl(const QString& stuntUrl) {
    auto* controller = new StuntResultController(deviceSpecificRect(), stuntUrl);
    auto* navigation = new ui::NavigationController(controller);
    // styleNavBar needs navigationController(), which is set only once the controller is wrapped;
    // called earlier, it would return without styling anything.
    controller->styleNavBar();
    return navigation;
}

// The device's screen is kept in the orientation the app uses, so a tablet's landscape frame
// has the longer side across.
QRectF StuntResultController::deviceSpecificRect() {
    const QSizeF screen = ui::Device::current().screenSize();
    if (Is::iPhone())
        return QRectF(QPointF(0, 0), screen);
    // For example, a 768 x 1024 screen gives a 1024 x 768 frame, whichever way round the device
    // reports it.
    return QRectF(0, 0, qMax(screen.width(), screen.height()), qMin(screen.width(), screen.height()));
}

StuntResultController::StuntResultController(const QRectF& frame, const QString& stuntUrl)
    : m_stuntUrl(stuntUrl)
    , m_frame(frame) {}

void StuntResultController::styleNavBar() {
    ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    ui::NavigationBar* bar = navigation->navigationBar();
    bar->setBackgroundImage(DesignElements::navigationBarBackgroundWithSize(bar->frame().size()));
    navigationItem()->setTitleView(new ui::ImageView(DesignElements::titleLogoImage()));
    ui::Button* close =
        DesignElements::navigationBarButtonWithText(Strings::localized("Close"), kCloseButtonSize);
    close->titleLabel()->setFont(FontFactory::font_OpenSansBoldWithSize(kCloseButtonFontSize));
    // Tapping Close dismisses the whole modal screen with an animation.
    close->addTarget(ui::Control::Event::TouchUpInside, this, [this] { dismiss(); });
    navigationItem()->setRightBarButtonItem(new ui::BarButtonItem(close));
}

void StuntResultController::dismiss() {
    dismissViewController(true);
}

void StuntResultController::loadView() {
    auto* view = new ui::View(m_frame);
    view->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    view->setBackgroundColor(DesignElements::backgroundGreyColor());
    setView(view);
    m_webView = new ui::WebView(view->bounds());
    // Follows the view as the navigation controller fits it below the bar.
    m_webView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    // The delegate is set before the load, so the very first start already shows a spinner and
    // link navigation is already refused.
    m_webView->setDelegate(this);
    // For a non-web address nothing loads: the view stays blank, with no spinner and no error
    // alert.
    const ui::UrlRequest request = urlRequestForStuntUrl();
    // The address comes from a reply: only a web page is loaded.
    if (ui::WebView::isWebAddress(request.url))
        m_webView->loadRequest(request);
    view->addSubview(m_webView);
}

ui::UrlRequest StuntResultController::urlRequestForStuntUrl() const {
    // Both the local and the remote cache are skipped, so each opening fetches the page afresh,
    // and the request gives up after kTimeoutInterval, 15 seconds.
    return {QUrl(m_stuntUrl), ui::UrlRequestCachePolicy::ReloadIgnoringLocalAndRemoteCacheData,
            kTimeoutInterval};
}

bool StuntResultController::webViewShouldStartLoad(ui::WebView* /*webView*/,
                                                   const ui::UrlRequest& /*request*/,
                                                   ui::WebViewNavigationType navigationType) {
    return navigationType == ui::WebViewNavigationType::Other;
}

// A shown alert closes and goes, so each load gets a spinner of its own.
void StuntResultController::webViewDidStartLoad(ui::WebView* /*webView*/) {
    // Closing a spinner left from an earlier load keeps a single one on screen and in m_alertView.
    dismissSpinner();
    m_alertView = AlertView::alertViewSpinnerWithTitle(QString(), Strings::localized("RetrievingResultText"),
                                                       QString(), QString());
    m_alertView->show();
}

void StuntResultController::webViewDidFinishLoad(ui::WebView* /*webView*/) {
    dismissSpinner();
}

void StuntResultController::webViewDidFailLoad(ui::WebView* /*webView*/, const foundation::Error& error) {
    dismissSpinner();
    // The close action holds only a QPointer, so if the screen is gone before the alert is closed,
    // it does nothing.
    ErrorHandler::handleError(error, [screen = QPointer<StuntResultController>(this)] {
        if (screen)
            screen->dismiss();
    });
}

void StuntResultController::dismissSpinner() {
    if (m_alertView)
        m_alertView->dismiss();
    // Clearing the pointer after dismiss lets the next start, finish or fail call see that no
    // spinner is shown.
    m_alertView = nullptr;
}
