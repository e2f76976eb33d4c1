/*
 * Holds one row view per data-source row; reloadData throws away every subview and builds the rows
 * anew, and layoutSubviews stacks them with LayoutUtils and draws the group border. sizeThatFits
 * then reports the height that layout left.
 */
#include "ActionDetailsView.h"

#include "app/style/DesignElements.h"
#include "details/rows/ActionDetailCell.h"
#include "details/rows/LayoutUtils.h"

ActionDetailsView::ActionDetailsView(const QRectF& frame)
    : ui::View(frame) {}

void ActionDetailsView::reloadData() {
    // Every subview is deleted, so no other view should be added to this one.
    for (ui::View* rowView : subviews())
        delete rowView;
    if (m_dataSource) {
        for (const DetailData& data : m_dataSource->detailsData())
            addSubview(new ActionDetailCell(data));
    }
    setNeedsLayout();
}

void ActionDetailsView::layoutSubviews() {
    LayoutUtils::stackRowsAtWholePoints(this);
    DesignElements::configureGuiGroupBorderForView(this);
}

QSizeF ActionDetailsView::sizeThatFits(const QSizeF& size) const {
    // The given width, with the height from the last layout.
    return {size.width(), frame().height()};
}
