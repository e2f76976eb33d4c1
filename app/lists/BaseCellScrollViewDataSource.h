#pragma once

// What a cell list shows: one ready-made cell view per row, the view for an empty list, and the
// pages that can be loaded at either end. GUI thread only. The data source owns the views it
// hands out; the list only shows them, and a view the data source deletes leaves the list.

#include "app/lists/PullPosition.h"

class BaseCell;
class PullUpdateHelper;

namespace ui {
class View;
}

class BaseCellScrollViewDataSource {
public:
    virtual ~BaseCellScrollViewDataSource() = default;

    virtual int entryViewCount() = 0;
    // The same view on every call for the same row.
    virtual BaseCell* entryViewAtIndex(int index) = 0;
    // Shown when there are no rows; nullptr for none.
    virtual ui::View* emptyView() = 0;
    virtual bool hasPageForPosition(PullPosition position) = 0;
    // Loads the page at that end; when it has ended, with or without success, the data source
    // sends updateFinished() to the helper.
    virtual void updateHelper(PullUpdateHelper* helper, PullPosition position) = 0;
};
