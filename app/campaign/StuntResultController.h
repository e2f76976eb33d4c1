#pragma once

// A campaign web page inside the app: a modal screen with its own navigation bar (title logo and
// a close button) over a web view that loads the page, a spinner alert while it loads, and the
// request error alert when it fails, whose close button closes the screen. Only web addresses
// are loaded, and the page's own links are not followed. GUI thread only; the screen's view owns
// the web view, and a shown alert belongs to the window.

#include <QPointer>

#include "app/alerts/AlertView.h"
#include "platform/ui/UrlRequest.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"

namespace ui {
class NavigationController;
}

class StuntResultController : public ui::ViewController, public ui::WebViewDelegate {
    Q_OBJECT

public:
    static constexpr double kTimeoutInterval = 15;
    static constexpr QSizeF kCloseButtonSize{50, 33};
    static constexpr double kCloseButtonFontSize = 14;

    // A navigation controller, for the caller to present, whose root shows the page.
    static ui::NavigationController* modalStuntControllerWithUrl(const QString& stuntUrl);
    // The screen: portrait on a phone, landscape on a tablet.
    static QRectF deviceSpecificRect();

    StuntResultController(const QRectF& frame, const QString& stuntUrl);

    QString stuntUrl() const { return m_stuntUrl; }
    QRectF frame() const { return m_frame; }
    ui::WebView* webView() const { return m_webView; }
    AlertView* alertView() const { return m_alertView; }

    void styleNavBar();
    void dismiss();
    ui::UrlRequest urlRequestForStuntUrl() const;

    // Only the screen's own loads go ahead: taps on links, forms, back and forward and reloads are refused.
    bool webViewShouldStartLoad(ui::WebView* webView, const ui::UrlRequest& request,
                                ui::WebViewNavigationType navigationType) override;
    void webViewDidStartLoad(ui::WebView* webView) override;
    void webViewDidFinishLoad(ui::WebView* webView) override;
    void webViewDidFailLoad(ui::WebView* webView, const foundation::Error& error) override;

protected:
    void loadView() override;

private:
    void dismissSpinner();

    QString m_stuntUrl;
    QRectF m_frame;
    QPointer<ui::WebView> m_webView;
    QPointer<AlertView> m_alertView;
};
