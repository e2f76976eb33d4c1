#pragma once

// What a web view tells its delegate: each navigation to allow or refuse, and the start, end or
// failure of a load. GUI thread only.

#include "platform/foundation/Error.h"

#include "UrlRequest.h"

namespace ui {

class WebView;

// The platform's values.
enum class WebViewNavigationType {
    LinkClicked = 0,
    FormSubmitted = 1,
    BackForward = 2,
    Reload = 3,
    FormResubmitted = 4,
    Other = 5,
};

class WebViewDelegate {
public:
    virtual ~WebViewDelegate() = default;

    virtual bool webViewShouldStartLoad(WebView* /*webView*/, const UrlRequest& /*request*/,
                                        WebViewNavigationType /*navigationType*/) {
        return true;
    }
    virtual void webViewDidStartLoad(WebView* /*webView*/) {}
    virtual void webViewDidFinishLoad(WebView* /*webView*/) {}
    virtual void webViewDidFailLoad(WebView* /*webView*/, const foundation::Error& /*error*/) {}
};

} // namespace ui
