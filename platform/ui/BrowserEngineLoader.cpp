#include "BrowserEngineLoader.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/foundation/ModuleLoader.h"

namespace ui {
namespace {

// Stands in for the engine when its module is missing: every load fails, with the reason.
class MissingBrowserEngine final : public WebEngine {
public:
    explicit MissingBrowserEngine(QString reason)
        : m_reason(std::move(reason)) {}

    QWidget* widget() override { return nullptr; }
    void load(const UrlRequest& /*request*/) override { failSoon(); }
    void loadHtml(const QString& /*html*/, const QUrl& /*baseUrl*/) override { failSoon(); }
    void stop() override {}
    void setTransparent(bool /*transparent*/) override {}

private:
    // As a real engine, it reports after the caller's load call has returned.
    void failSoon() {
        QTimer::singleShot(0, this, [this] {
            emit loadFailed(
                foundation::Error::withDescription(BrowserEngineLoader::kErrorDomain, 1, m_reason));
        });
    }

    QString m_reason;
};

} // namespace

void BrowserEngineLoader::configureProcess() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
        qputenv("QT_QUICK_BACKEND", "software");
        const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--disable-gpu"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --disable-gpu").trimmed());
    }
}

std::unique_ptr<WebEngine> BrowserEngineLoader::makeEngine() {
    static const auto module = foundation::ModuleLoader::load<WebEngine*()>(
        QStringLiteral(BROWSER_ENGINE_MODULE), "createBrowserEngine");
    if (!module.function)
        return std::make_unique<MissingBrowserEngine>(module.error);
    return std::unique_ptr<WebEngine>(module.function());
}

} // namespace ui
