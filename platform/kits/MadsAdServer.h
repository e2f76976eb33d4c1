#pragma once

// The second ad network's ad server: the kit's session, which the application starts at launch
// and on each return to the foreground and stops when it leaves. Zone ad views load ads only
// while it runs; stopping it stops every ad view's open request. GUI thread only.

#include <QObject>
#include <QString>

namespace kits {

class MadsAdServer : public QObject {
    Q_OBJECT

public:
    static MadsAdServer& shared();

    // Starts the session with these location settings; starting a running server only takes the
    // new settings.
    void start(bool locationEnabled, const QString& locationPurpose, double locationUpdateInterval);
    void stop();

    bool isRunning() const { return m_running; }
    bool isLocationEnabled() const { return m_locationEnabled; }
    QString locationPurpose() const { return m_locationPurpose; }
    // Seconds between position updates; 0 leaves the pace to the position source.
    double locationUpdateInterval() const { return m_locationUpdateInterval; }

signals:
    void stopped();

private:
    MadsAdServer() = default;

    bool m_running = false;
    bool m_locationEnabled = false;
    QString m_locationPurpose;
    double m_locationUpdateInterval = 0;
};

} // namespace kits
