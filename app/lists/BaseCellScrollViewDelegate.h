#pragma once

// What a cell list tells the screen that shows it. GUI thread only.

class BaseCell;
class BaseCellScrollView;

class BaseCellScrollViewDelegate {
public:
    virtual ~BaseCellScrollViewDelegate() = default;

    virtual void baseCellScrollViewDidTapCell(BaseCellScrollView* list, BaseCell* cell) = 0;
    virtual void baseCellScrollViewDidTapDisclosureForCell(BaseCellScrollView* list, BaseCell* cell) = 0;
    // Once each time the cell enters the visible band.
    virtual void baseCellScrollViewCellBecameVisible(BaseCellScrollView* list, BaseCell* cell) = 0;
    virtual void didReloadDataFromBaseCellScrollView(BaseCellScrollView* list) = 0;
};
