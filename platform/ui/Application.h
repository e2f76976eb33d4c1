#pragma once

// The running application as the screens see it: hand-off of URLs to other applications and the
// status bar's network-activity indicator. GUI thread only, except the indicator (any thread).

#include <atomic>

#include <QObject>
#include <QUrl>

#include "UrlOpener.h"

namespace ui {

class Application : public QObject {
    Q_OBJECT

public:
    static Application& shared();

    bool openURL(const QUrl& url);
    bool canOpenURL(const QUrl& url) const;
    // Installs an opener (not owned), such as a RecordingUrlOpener in tests; nullptr restores the desktop's.
    void setUrlOpener(UrlOpener* opener);

    bool isNetworkActivityIndicatorVisible() const { return m_networkActivityVisible; }
    void setNetworkActivityIndicatorVisible(bool visible);

signals:
    void networkActivityIndicatorVisibleChanged(bool visible);

private:
    Application() = default;

    DesktopUrlOpener m_desktopOpener;
    UrlOpener* m_opener = nullptr;
    std::atomic<bool> m_networkActivityVisible = false;
};

} // namespace ui
