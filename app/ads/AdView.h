#pragma once

// An ad given as HTML, shown in a web view that fills the view, without margins and over a clear
// background. A tapped link in the ad is handed to the system's browser and not followed in the
// view. GUI thread only; the view owns its web view.

#include <QPointer>

#include "platform/ui/View.h"
#include "platform/ui/WebView.h"

class AdView : public ui::View, public ui::WebViewDelegate {
    Q_OBJECT

public:
    AdView(const QString& html, const QSizeF& size);

    // The ad's HTML as the body of a page whose body has no margin and no padding.
    static QString injectHtmlTagsAndNoPadding(const QString& html);

    ui::WebView* webView() const { return m_webView; }

    bool webViewShouldStartLoad(ui::WebView* webView, const ui::UrlRequest& request,
                                ui::WebViewNavigationType navigationType) override;

private:
    QPointer<ui::WebView> m_webView;
};
