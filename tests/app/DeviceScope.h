#pragma once

// Runs a test as a device of the given system version and idiom, and puts the device and the
// status bar back as they were when it ends.

#include "platform/ui/Application.h"
#include "platform/ui/Device.h"

class DeviceScope {
public:
    explicit DeviceScope(const QString& systemVersion, ui::Idiom idiom = ui::Idiom::Phone)
        : m_saved(ui::Device::current())
        , m_statusBarHidden(ui::Application::shared().isStatusBarHidden()) {
        ui::Device::current().setIdiom(idiom);
        ui::Device::current().setSystemVersion(systemVersion);
    }
    ~DeviceScope() {
        ui::Device::current() = m_saved;
        ui::Application::shared().setStatusBarHidden(m_statusBarHidden);
    }
    Q_DISABLE_COPY_MOVE(DeviceScope)

private:
    ui::Device m_saved;
    bool m_statusBarHidden;
};
