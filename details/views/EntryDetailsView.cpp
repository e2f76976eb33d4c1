/*
 * Each reloadData rebuilds the rows from the data source: an optional header row, then one
 * EntryDetailCell per detail. Layout stacks the rows through LayoutUtils and adds the group
 * border. sizeThatFits keeps the frame's current height, so callers read the height that the last
 * layout left behind.
 */
#include "EntryDetailsView.h"

#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "details/rows/ActionDetailCell.h"
#include "details/rows/LayoutUtils.h"
#include "details/views/EntryDetailCell.h"
#include "platform/ui/Label.h"

EntryDetailsView::EntryDetailsView(const QRectF& frame)
    : ui::View(frame) {}

void EntryDetailsView::reloadData() {
    // Every existing row is deleted first, so repeated reloads do not pile up rows; with no data
    // source the view ends up empty.
    for (ui::View* row : subviews())
        delete row;
    if (m_dataSource) {
        if (!m_dataSource->header().isEmpty())
            addHeaderRow(m_dataSource->header());
        for (const DetailData& data : m_dataSource->detailsData())
            addSubview(new EntryDetailCell(data));
    }
    setNeedsLayout();
}

void EntryDetailsView::addHeaderRow(const QString& header) {
    DetailData data;
    data.name = header;
    auto* headerRow = new ActionDetailCell(data);
    headerRow->lockBgToPressedState();
    headerRow->setUserInteractionEnabled(false);
    headerRow->setEdgeInsets({10, 10, 10, headerRow->edgeInsets().right});
    headerRow->title()->setFont(FontFactory::font_OpenSansBoldWithSize(15));
    addSubview(headerRow);
}

void EntryDetailsView::layoutSubviews() {
    LayoutUtils::stackRowsAtWholePoints(this);
    DesignElements::configureGuiGroupBorderForView(this);
}

QSizeF EntryDetailsView::sizeThatFits(const QSizeF& size) const {
    return {size.width(), frame().height()};
}
