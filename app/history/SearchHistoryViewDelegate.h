#pragma once

// What the search-history list tells its screen: a picked text, or the delete row (tablets).
// GUI thread; must be a QObject.

#include <QString>

class SearchHistoryViewDelegate {
public:
    virtual ~SearchHistoryViewDelegate() = default;
    virtual void onHistoryTextSelected(const QString& text) = 0;
    virtual void removeSearchHistory() = 0;
};
