#pragma once

// The phone's search-history screen: the history list covering the screen, a bar button that
// clears the history, and a picked text opens its search. GUI thread only.

#include <QPointer>

#include "app/BaseController.h"
#include "app/history/SearchHistoryViewDelegate.h"
#include "app/history/SearchHistoryView.h"

class SearchHistoryPhoneController : public BaseController, public SearchHistoryViewDelegate {
    Q_OBJECT

public:
    SearchHistoryView* historyView() const { return m_historyView; }

    void viewDidLoad() override;
    void configureRemoveHistoryButton();
    void removeHistoryInvoked();

    void onHistoryTextSelected(const QString& text) override;
    // Phones have no delete row.
    void removeSearchHistory() override {}

private:
    QPointer<SearchHistoryView> m_historyView;
};
