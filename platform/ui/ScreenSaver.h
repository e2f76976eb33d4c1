#pragma once

// Keeps the desktop's screen saver (and screen blanking) away while the app wants the screen
// awake, as a device's idle timer would be switched off. GUI thread only.

#include <QList>
#include <QString>

namespace ui {

class ScreenSaver {
public:
    virtual ~ScreenSaver() = default;
    // Holds the screen awake until uninhibit(); the reason is shown where the desktop lists it.
    virtual void inhibit(const QString& reason) = 0;
    virtual void uninhibit() = 0;
};

// The desktop's screen-saver service (org.freedesktop.ScreenSaver on the session bus); does
// nothing where the desktop has no such service.
class DesktopScreenSaver final : public ScreenSaver {
public:
    void inhibit(const QString& reason) override;
    void uninhibit() override;

private:
    // The service's ticket for the running inhibition; 0 while there is none.
    uint m_cookie = 0;
};

// A test double: writes down "inhibit <reason>" and "uninhibit" in the order asked.
class RecordingScreenSaver final : public ScreenSaver {
public:
    void inhibit(const QString& reason) override { m_calls.append(QStringLiteral("inhibit ") + reason); }
    void uninhibit() override { m_calls.append(QStringLiteral("uninhibit")); }

    const QList<QString>& calls() const { return m_calls; }

private:
    QList<QString> m_calls;
};

} // namespace ui
