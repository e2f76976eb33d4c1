#pragma once

// Puts the device and the status bar back as they were when the scope ends, also when a failed
// assertion ends the case early. Made with a system version (and idiom), it runs the case as such a
// device; made without, it leaves the device for the case to change.

#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "platform/ui/Device.h"

// Names a test by the idiom it runs on.
inline std::string idiomName(const testing::TestParamInfo<ui::Idiom>& info) {
    return info.param == ui::Idiom::Pad ? "Tablet" : "Phone";
}

class DeviceScope {
public:
    DeviceScope()
        : m_saved(ui::Device::current())
        , m_statusBarHidden(ui::Application::shared().isStatusBarHidden()) {}
    explicit DeviceScope(const QString& systemVersion, ui::Idiom idiom = ui::Idiom::Phone)
        : DeviceScope() {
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
