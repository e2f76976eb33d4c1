#pragma once

// The search-history list: the most recent search texts, newest first, and on tablets a last
// row that deletes the history. The texts are read once, when the view is made. Also the
// confirmation both history screens ask before clearing. GUI thread only; the delegate is not
// owned.

#include <functional>

#include <QStringList>

#include "platform/ui/WeakDelegate.h"

#include "app/history/SearchHistoryViewDelegate.h"
#include "app/lists/FixedCellListView.h"

class SearchHistoryView : public FixedCellListView {
    Q_OBJECT

public:
    // The tag of the delete row.
    static constexpr int kDeleteRowTag = 10000;

    explicit SearchHistoryView(const QRectF& frame = {});

    const QStringList& allItems() const { return m_allItems; }
    SearchHistoryViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(SearchHistoryViewDelegate* delegate) { m_delegate = delegate; }

    // Asks before clearing the history; a confirmed clear runs then leaves the screen by popScreen.
    static void removeHistoryInvoked(QObject* context, std::function<void()> popScreen);

    void baseCellScrollViewDidTapCell(BaseCellScrollView* list, BaseCell* cell) override;

private:
    void addDeleteItem();
    std::vector<std::unique_ptr<BaseCell>> makeCells() const;

    QStringList m_allItems;
    bool m_hasDeleteRow = false;
    ui::WeakDelegate<SearchHistoryViewDelegate> m_delegate;
};
