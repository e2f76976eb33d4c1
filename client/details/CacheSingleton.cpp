/*
 * Creates the shared details cache once and empties it on each memory warning.
 */
#include "CacheSingleton.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"

CacheSingleton& CacheSingleton::instance() {
    // Never deleted, so the instance lives until the process ends.
    static CacheSingleton* cache = new CacheSingleton;
    return *cache;
}

CacheSingleton::CacheSingleton() {
    foundation::NotificationCenter::defaultCenter().addObserver(
        this, ui::kApplicationDidReceiveMemoryWarningNotification,
        [this](const QVariantMap&) { m_detailsCache.clear(); });
}
