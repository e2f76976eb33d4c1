#pragma once

// Finding and reaching the rows of a shown details page, for tests that tap them as a user would.

#include "details/rows/ActionDetailCell.h"
#include "details/rows/ActionDetailsView.h"
#include "details/views/DetailsScrollView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

// The page's action row whose title reads so; nullptr when there is none.
inline ActionDetailCell* actionRowTitled(const DetailsScrollView* page, const QString& title) {
    for (ui::View* row : page->actionDetailsView()->subviews()) {
        auto* cell = qobject_cast<ActionDetailCell*>(row);
        if (cell && cell->title() && cell->title()->text() == title)
            return cell;
    }
    return nullptr;
}

// Scrolls the page until the view stands in sight, a little below the page's top.
inline void scrollIntoSight(DetailsScrollView* page, ui::View* view) {
    page->scrollView()->setContentOffset(
        QPointF(0, view->convertPoint(QPointF(), page->contentView()).y() - 100));
}
