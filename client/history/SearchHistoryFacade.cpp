#include "SearchHistoryFacade.h"

#include "client/config/Settings.h"

namespace {
const QString kFileName = QStringLiteral("history.plist");
constexpr qint64 kMaxSize = 100;
constexpr qsizetype kMostRecentCount = 50;
} // namespace

SearchHistoryFacade& SearchHistoryFacade::sharedHistory() {
    static SearchHistoryFacade shared;
    return shared;
}

SearchHistoryFacade::SearchHistoryFacade()
    : m_history(kFileName, kMaxSize) {}

void SearchHistoryFacade::add(const QString& text) {
    if (Settings::isSearchHistoryEnabled())
        m_history.add(text);
}

QStringList SearchHistoryFacade::mostRecentItems() const {
    if (!Settings::isSearchHistoryEnabled())
        return {};
    return m_history.mostRecentItemArrayWithCountLimit(kMostRecentCount);
}

QStringList SearchHistoryFacade::suggestionsForQuery(const QString& query) const {
    if (!Settings::isSearchHistoryEnabled())
        return {};
    QStringList suggestions = m_history.itemsWithPrefix(query);
    suggestions.removeAll(query);
    return suggestions;
}

void SearchHistoryFacade::clear() {
    m_history.clear();
}
