#pragma once

// The pages of one search already loaded, by page key, so that moving back and forth between
// pages sends nothing. Shared by a search screen's facades; nothing is evicted. GUI thread.

#include <memory>

#include <QHash>
#include <QString>

#include "client/search/SearchResult.h"

class PagingContext {
public:
    // Replaces a page stored under the same key.
    void addPagable(const std::shared_ptr<SearchResult>& page) { m_cache.insert(page->pageKey, page); }
    // nullptr when no page has the key.
    std::shared_ptr<SearchResult> pagableWithKey(const QString& pageKey) const {
        return m_cache.value(pageKey);
    }

    const QHash<QString, std::shared_ptr<SearchResult>>& cache() const { return m_cache; }

private:
    QHash<QString, std::shared_ptr<SearchResult>> m_cache;
};
