#pragma once

// The process-wide cache of entry details by result id, emptied on every memory warning. Made on
// first use (safe from any thread) and kept until the process ends; use it on the GUI thread.

#include <memory>

#include <QHash>
#include <QObject>
#include <QString>

#include "client/details/DetailsResult.h"

class CacheSingleton : public QObject {
    Q_OBJECT

public:
    static CacheSingleton& instance();

    QHash<QString, std::shared_ptr<DetailsResult>>& detailsCache() { return m_detailsCache; }
    void setDetailsCache(QHash<QString, std::shared_ptr<DetailsResult>> cache) {
        m_detailsCache = std::move(cache);
    }

private:
    CacheSingleton();

    QHash<QString, std::shared_ptr<DetailsResult>> m_detailsCache;
};
