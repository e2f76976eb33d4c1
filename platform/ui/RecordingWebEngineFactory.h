#pragma once

// A test double: while it lives, every new WebView gets a RecordingWebEngine, kept here for the
// test to drive. GUI thread only.

#include <QList>
#include <QPointer>

#include "RecordingWebEngine.h"
#include "WebEngineFactory.h"
#include "WebView.h"

namespace ui {

class RecordingWebEngineFactory final : public WebEngineFactory {
public:
    RecordingWebEngineFactory() { WebView::setEngineFactory(this); }
    ~RecordingWebEngineFactory() override { WebView::setEngineFactory(nullptr); }
    Q_DISABLE_COPY_MOVE(RecordingWebEngineFactory)

    std::unique_ptr<WebEngine> makeEngine() override {
        auto engine = std::make_unique<RecordingWebEngine>();
        m_engines.append(engine.get());
        return engine;
    }

    // The engine of the newest web view, while that view lives.
    RecordingWebEngine* lastEngine() const { return m_engines.isEmpty() ? nullptr : m_engines.last().data(); }

private:
    QList<QPointer<RecordingWebEngine>> m_engines;
};

} // namespace ui
