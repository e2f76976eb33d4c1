#pragma once

// The app's one search history: the texts the user searched for, newest first, kept in
// "history.plist" in the Documents folder. While the user's history setting is off it is neither
// shown nor extended, but it can still be cleared. GUI thread only.

#include <memory>

#include <QList>
#include <QStringList>

#include "lib/QVHistory.h"
#include "lib/QVSuggestionsItem.h"

class SearchHistoryFacade {
public:
    // The history the app uses: created on first use, kept until the process ends.
    static SearchHistoryFacade& sharedHistory();

    // Reads the history file and trims it to the newest 100 texts.
    SearchHistoryFacade();
    Q_DISABLE_COPY_MOVE(SearchHistoryFacade)

    // Puts the text first and writes the file; an empty text is ignored.
    void add(const QString& text);
    // The newest 50 texts.
    QStringList mostRecentItems() const;
    // The texts that begin with the query, ignoring case, sorted (upper case first), leaving out the
    // text that equals the query letter for letter; each a QVStringSuggestionItem.
    QList<std::shared_ptr<QVSuggestionsItem>> suggestionsForQuery(const QString& query) const;
    // Empties the history and its file, whatever the setting; a file that cannot be written now is
    // emptied by a later save.
    void clear();
    // Tries again to empty a file that a clear could not, for when the app leaves or ends.
    void saveWaitingClear();

private:
    QVHistory m_history;
};
