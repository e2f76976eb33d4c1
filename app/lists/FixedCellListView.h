#pragma once

// A view that shows a fixed set of cells in a cell list filling it, as the list's data source and
// delegate: no pages, no empty-list row. Subclasses make the cells and act on taps (a tap on a
// cell's disclosure button counts as a tap on the cell). GUI thread only. Owns its list and cells.

#include <memory>
#include <vector>

#include <QPointer>

#include "platform/ui/View.h"

#include "app/lists/BaseCellScrollViewDataSource.h"
#include "app/lists/BaseCellScrollViewDelegate.h"
#include "app/lists/BaseCellScrollView.h"

class FixedCellListView : public ui::View,
                          public BaseCellScrollViewDataSource,
                          public BaseCellScrollViewDelegate {
    Q_OBJECT

public:
    explicit FixedCellListView(const QRectF& frame = {});
    ~FixedCellListView() override;

    BaseCellScrollView* listView() const { return m_listView; }

    int entryViewCount() override;
    BaseCell* entryViewAtIndex(int index) override;
    ui::View* emptyView() override { return nullptr; }
    bool hasPageForPosition(PullPosition /*position*/) override { return false; }
    void updateHelper(PullUpdateHelper* /*helper*/, PullPosition /*position*/) override {}

    void baseCellScrollViewDidTapDisclosureForCell(BaseCellScrollView* list, BaseCell* cell) override;
    void baseCellScrollViewCellBecameVisible(BaseCellScrollView* /*list*/, BaseCell* /*cell*/) override {}
    void didReloadDataFromBaseCellScrollView(BaseCellScrollView* /*list*/) override {}

    void layoutSubviews() override;

protected:
    // Takes the cells, one per row in order, and reloads the list.
    void setCells(std::vector<std::unique_ptr<BaseCell>> cells);

private:
    QPointer<BaseCellScrollView> m_listView;
    std::vector<std::unique_ptr<BaseCell>> m_cells;
};
