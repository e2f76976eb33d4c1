/*
 * Keeps registrations in the order they were added and, on each post, calls every live one whose
 * name matches; an observer registered twice for a name hears each post twice.
 */
#include "NotificationCenter.h"

#include <algorithm>

namespace foundation {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(QObject* observer, const QString& name, Handler handler) {
    m_registrations.push_back({observer, name, std::move(handler)});
}

void NotificationCenter::removeObserver(QObject* observer) {
    std::erase_if(m_registrations, [observer](const Registration& r) { return r.observer == observer; });
}

void NotificationCenter::removeObserver(QObject* observer, const QString& name) {
    std::erase_if(m_registrations,
                  [&](const Registration& r) { return r.observer == observer && r.name == name; });
}

void NotificationCenter::post(const QString& name, const QVariantMap& userInfo) {
    // Registrations of destroyed observers are dropped here, at the next post, rather than when
    // the observer dies.
    std::erase_if(m_registrations, [](const Registration& r) { return r.observer.isNull(); });
    // A handler may add or remove observers, so deliver to a snapshot.
    const std::vector<Registration> snapshot = m_registrations;
    for (const Registration& registration : snapshot) {
        // Checked again because an earlier handler may have destroyed this observer after the
        // snapshot was taken.
        if (registration.name == name && registration.observer)
            registration.handler(userInfo);
    }
}

} // namespace foundation
