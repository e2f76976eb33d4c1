/*
 * Wraps an ad's HTML in a page and loads it into a web view of the view's size, acting as that web
 * view's delegate so tapped links go out through the application.
 */
#include "AdView.h"

#include "platform/foundation/Format.h"
#include "platform/ui/Application.h"

AdView::AdView(const QString& html, const QSizeF& size)
    : ui::View(QRectF(QPointF(0, 0), size))
    , m_webView(new ui::WebView(QRectF(QPointF(0, 0), size))) {
    m_webView->setOpaque(false);
    m_webView->setBounces(false);
    m_webView->setBackgroundColor(QColor());
    m_webView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    m_webView->setScrollsToTop(false);
    m_webView->setDelegate(this);
    m_webView->loadHTMLString(injectHtmlTagsAndNoPadding(html), QUrl());
    addSubview(m_webView);
}

QString AdView::injectHtmlTagsAndNoPadding(const QString& html) {
    // Each %@ takes the next piece in order: head, style, body opening, the ad, closing tags.
    return foundation::Format::fill(
        QStringLiteral("%@%@%@%@%@"),
        {QStringLiteral("<html><head>"), QStringLiteral("<style>body { margin: 0; padding: 0; }</style>"),
         QStringLiteral("</head><body>"), html, QStringLiteral("</body></html>")});
}

// Only web addresses leave the app: a link in the ad could name any scheme.
bool AdView::webViewShouldStartLoad(ui::WebView* /*webView*/, const ui::UrlRequest& request,
                                    ui::WebViewNavigationType navigationType) {
    // Loads not started by a tap, such as the HTML loaded at construction, go ahead in the view.
    if (navigationType != ui::WebViewNavigationType::LinkClicked)
        return true;
    if (ui::WebView::isWebAddress(request.url))
        ui::Application::shared().openURL(request.url);
    // False for every tap, so a tapped link never loads inside the ad, whether or not it was
    // handed on.
    return false;
}
