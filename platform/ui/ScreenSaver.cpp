/*
 * Asks the desktop's screen-saver service on the session D-Bus to hold off the screen saver, keeps
 * the cookie it returns, and hands that cookie back to release the hold. The service proxy is
 * looked up anew on each call rather than kept between calls.
 */
#include "ScreenSaver.h"

#include <memory>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>

namespace ui {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// The service on the session bus, or nothing where there is no bus or no such service.
std::unique_ptr<QDBusInterface> screenSaverService() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kService))
        return nullptr;
    // The service name doubles as the interface name, with the object path alongside it.
    auto service = std::make_unique<QDBusInterface>(kService, kPath, kService, bus);
    return service->isValid() ? std::move(service) : nullptr;
}

} // namespace

void DesktopScreenSaver::inhibit(const QString& reason) {
    if (m_cookie != 0)
        return;
    const std::unique_ptr<QDBusInterface> service = screenSaverService();
    if (!service)
        return;
    const QDBusReply<uint> reply =
        service->call(QStringLiteral("Inhibit"), QCoreApplication::applicationName(), reason);
    if (reply.isValid())
        m_cookie = reply.value();
}

void DesktopScreenSaver::uninhibit() {
    if (m_cookie == 0)
        return;
    if (const std::unique_ptr<QDBusInterface> service = screenSaverService())
        service->call(QStringLiteral("UnInhibit"), m_cookie);
    // Cleared even when the service has gone away, so a later inhibit() asks again.
    m_cookie = 0;
}

} // namespace ui
