#pragma once

// A test double of the page engine: records what it is told to load, draws nothing, and starts,
// finishes or fails a load, or asks about a navigation, when the test says so. GUI thread only.

#include <QList>

#include "WebEngine.h"

namespace ui {

class RecordingWebEngine final : public WebEngine {
    Q_OBJECT

public:
    struct HtmlLoad {
        QString html;
        QUrl baseUrl;
    };

    QWidget* widget() override { return nullptr; }
    void load(const UrlRequest& request) override { m_requests.append(request); }
    void loadHtml(const QString& html, const QUrl& baseUrl) override { m_htmlLoads.append({html, baseUrl}); }
    void stop() override { ++m_stops; }
    void setTransparent(bool transparent) override { m_transparent = transparent; }

    const QList<UrlRequest>& requests() const { return m_requests; }
    const QList<HtmlLoad>& htmlLoads() const { return m_htmlLoads; }
    int stops() const { return m_stops; }
    bool isTransparent() const { return m_transparent; }

    // As the engine would: asks whether a navigation may go ahead and answers the decision.
    bool navigate(const QUrl& url, WebViewNavigationType type) { return allowsNavigation(url, type); }
    void startLoad() { emit loadStarted(); }
    void finishLoad() { emit loadFinished(); }
    void failLoad(const foundation::Error& error) { emit loadFailed(error); }

private:
    QList<UrlRequest> m_requests;
    QList<HtmlLoad> m_htmlLoads;
    int m_stops = 0;
    bool m_transparent = false;
};

} // namespace ui
