#pragma once

// Named notifications with user info, delivered to observers that are not owned. GUI thread only.

#include <functional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

namespace foundation {

class NotificationCenter {
public:
    using Handler = std::function<void(const QVariantMap& userInfo)>;

    static NotificationCenter& defaultCenter();

    // The observer is not owned: once it is destroyed it hears nothing more.
    void addObserver(QObject* observer, const QString& name, Handler handler);
    void removeObserver(QObject* observer);
    void removeObserver(QObject* observer, const QString& name);
    void post(const QString& name, const QVariantMap& userInfo = {});

private:
    struct Registration {
        QPointer<QObject> observer;
        QString name;
        Handler handler;
    };
    std::vector<Registration> m_registrations;
};

} // namespace foundation
