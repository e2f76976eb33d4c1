#pragma once

// The list of the six nearby categories, each with its icon; a tap on a row (or its disclosure
// button) chooses the category. GUI thread only; the delegate is not owned.

#include "platform/ui/WeakDelegate.h"

#include "app/category/SearchCategoryViewDelegate.h"
#include "app/lists/FixedCellListView.h"

class SearchCategoryView : public FixedCellListView {
    Q_OBJECT

public:
    explicit SearchCategoryView(const QRectF& frame = {});

    SearchCategoryViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(SearchCategoryViewDelegate* delegate) { m_delegate = delegate; }

    void baseCellScrollViewDidTapCell(BaseCellScrollView* list, BaseCell* cell) override;

private:
    ui::WeakDelegate<SearchCategoryViewDelegate> m_delegate;
};
