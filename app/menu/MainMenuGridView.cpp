/*
 * Lays out the main menu's cells in left-to-right rows inside a scroll view, with the run of cells
 * that fits in the first row centred. configure picks the paddings once, at construction.
 * setMainMenuGridCells and setFrame each end in restructureSubViews, which starts every row at
 * leftSideMargin and sets the content height to the bottom of the lowest cell.
 */
#include "MainMenuGridView.h"

#include <algorithm>

#include "platform/ui/Device.h"

#include "app/menu/MainMenuGridCell.h"

namespace {

constexpr qint64 kPadHorizontalPadding = 30;
constexpr qint64 kVerticalPadding = 3;

} // namespace

MainMenuGridView::MainMenuGridView(const QRectF& frame)
    : ui::ScrollView(frame) {
    configure();
}

void MainMenuGridView::configure() {
    setBackgroundColor(QColor());
    // Only the pad idiom gets a horizontal gap between cells; on other devices the cells in a row
    // touch.
    m_horizontalPadding = ui::Device::current().idiom() == ui::Idiom::Pad ? kPadHorizontalPadding : 0;
    m_verticalPadding = kVerticalPadding;
}

void MainMenuGridView::setMainMenuGridCells(const QList<MainMenuGridCell*>& cells) {
    // The old subviews are detached and deleted before the new cells are added, so the grid holds
    // only the cells it was just given.
    for (ui::View* subview : subviews()) {
        subview->removeFromSuperview();
        delete subview;
    }
    for (MainMenuGridCell* cell : cells)
        addSubview(cell);
    restructureSubViews();
}

void MainMenuGridView::setFrame(const QRectF& frame) {
    ui::ScrollView::setFrame(frame);
    restructureSubViews();
}

// Centres the cells that fit in one row; when not even the first fits, the rows start at the left edge.
double MainMenuGridView::leftSideMargin() const {
    const double width = frame().width();
    double sum = 0;
    for (const ui::View* subview : subviews()) {
        const double cellWidth = subview->frame().width();
        // Example: width 320, cells 100 wide, padding 30. The sum goes 0 → 130 → 260, and the
        // third cell stops the loop because 320 <= 360. The margin is then (320 - 230) / 2 = 45.
        if (width <= sum + cellWidth)
            break;
        sum += cellWidth + double(m_horizontalPadding);
    }
    // When no cell fits, or there are none, the rows start at x 0.
    if (sum == 0)
        return 0;
    return (width - (sum - double(m_horizontalPadding))) * 0.5;
}

void MainMenuGridView::restructureSubViews() {
    const double width = frame().width();
    const double margin = leftSideMargin();
    double x = margin;
    double y = 0;
    double rowHeight = 0;
    double maxY = 0;
    for (ui::View* subview : subviews()) {
        auto* cell = qobject_cast<MainMenuGridCell*>(subview);
        if (!cell)
            continue;
        const QSizeF size = cell->frame().size();
        // A cell that would pass the right edge starts a new row. The new row sits below the
        // tallest cell of the current row, plus the vertical padding.
        if (width < x + size.width()) {
            y += rowHeight + double(m_verticalPadding);
            rowHeight = 0;
            x = margin;
        }
        cell->setFrame(QRectF(QPointF(x, y), size));
        rowHeight = std::max(rowHeight, size.height());
        x += size.width() + double(m_horizontalPadding);
        maxY = std::max(maxY, cell->frame().bottom());
    }
    // The content is as wide as the view, and as tall as the lowest cell bottom reached.
    setContentSize(QSizeF(width, maxY));
}
