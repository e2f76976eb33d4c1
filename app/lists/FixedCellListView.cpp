#include "FixedCellListView.h"

#include "app/lists/BaseCell.h"
#include "app/lists/BaseCellScrollView.h"

FixedCellListView::FixedCellListView(const QRectF& frame)
    : ui::View(frame)
    , m_listView(BaseCellScrollView::loadInstanceFromNib()) {
    m_listView->setFrame(bounds());
    m_listView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    // The list only borrows this view as its data source: the view outlives its own subview.
    m_listView->setDataSource(std::shared_ptr<BaseCellScrollViewDataSource>(this, [](auto*) {}));
    m_listView->setDelegate(this);
    addSubview(m_listView);
}

// The list goes first, handing the cells back before they are deleted.
FixedCellListView::~FixedCellListView() {
    delete m_listView;
}

void FixedCellListView::setCells(std::vector<std::unique_ptr<BaseCell>> cells) {
    m_cells = std::move(cells);
    m_listView->reloadData();
    m_listView->layoutIfNeeded();
}

int FixedCellListView::entryViewCount() {
    return int(m_cells.size());
}

BaseCell* FixedCellListView::entryViewAtIndex(int index) {
    return index >= 0 && index < entryViewCount() ? m_cells.at(size_t(index)).get() : nullptr;
}

void FixedCellListView::baseCellScrollViewDidTapDisclosureForCell(BaseCellScrollView* list, BaseCell* cell) {
    baseCellScrollViewDidTapCell(list, cell);
}

void FixedCellListView::layoutSubviews() {
    m_listView->setFrame(bounds());
}
