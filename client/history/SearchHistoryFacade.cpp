#include "SearchHistoryFacade.h"

#include "platform/foundation/UserDefaults.h"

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
    if (isEnabled())
        m_history.add(text);
}

QStringList SearchHistoryFacade::mostRecentItems() const {
    if (!isEnabled())
        return {};
    return m_history.mostRecentItemArrayWithCountLimit(kMostRecentCount);
}

QStringList SearchHistoryFacade::suggestionsForQuery(const QString& query) const {
    if (!isEnabled())
        return {};
    QStringList suggestions = m_history.itemsWithPrefix(query);
    suggestions.removeAll(query);
    return suggestions;
}

void SearchHistoryFacade::clear() {
    m_history.clear();
}

bool SearchHistoryFacade::isEnabled() {
    const QString key = QStringLiteral("SearchHistoryEnabled");
    const foundation::UserDefaults& defaults = foundation::UserDefaults::standard();
    return !defaults.hasValue(key) || defaults.boolValue(key);
}
