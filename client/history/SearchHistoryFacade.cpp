/*
 * Wraps one QVHistory file and gates reading and adding on the search-history setting; clearing
 * ignores the setting.
 */
#include "SearchHistoryFacade.h"

#include "client/config/Settings.h"
#include "lib/QVStringSuggestionItem.h"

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
    // Checked on every call, so switching the setting off stops new texts at once; while the
    // choice is unknown it reads as off.
    if (Settings::isSearchHistoryEnabled())
        m_history.add(text);
}

QStringList SearchHistoryFacade::mostRecentItems() const {
    if (!Settings::isSearchHistoryEnabled())
        return {};
    return m_history.mostRecentItemArrayWithCountLimit(kMostRecentCount);
}

QList<std::shared_ptr<QVSuggestionsItem>>
SearchHistoryFacade::suggestionsForQuery(const QString& query) const {
    if (!Settings::isSearchHistoryEnabled())
        return {};
    QList<std::shared_ptr<QVSuggestionsItem>> suggestions;
    for (const QString& text : m_history.itemsWithPrefix(query)) {
        // The text equal to the query is left out, since it repeats what is already typed; a text
        // that differs only in case still appears.
        if (text != query)
            suggestions.append(QVStringSuggestionItem::itemWithValue(text));
    }
    return suggestions;
}

void SearchHistoryFacade::clear() {
    // Not gated by the setting, so a person who switched history off can still erase what was
    // kept.
    m_history.clear();
}

void SearchHistoryFacade::saveWaitingClear() {
    m_history.saveWaitingClear();
}
