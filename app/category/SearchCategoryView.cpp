/*
 * Builds the nearby-category list from a fixed table of categories and icon file names, making one
 * cell per table entry in table order. A tapped row's category goes to the delegate.
 */
#include "SearchCategoryView.h"

#include "app/category/SearchCategoryCell.h"
#include "client/category/SearchCategory.h"

namespace {

// Pairs a category with the image file name of its row icon.
struct CategoryRow {
    SearchCategory category;
    const char* icon;
};

// In display order.
const CategoryRow kRows[] = {
    {SearchCategoryRestaurant, "icon_restaurant.png"},
    {SearchCategoryCafe, "icon_cafe.png"},
    {SearchCategoryBar, "icon_bar.png"},
    {SearchCategoryCulture, "icon_ticket.png"},
    {SearchCategoryHotel, "icon_hotel.png"},
    {SearchCategoryGasStation, "icon_gas.png"},
};

} // namespace

SearchCategoryView::SearchCategoryView(const QRectF& frame)
    : FixedCellListView(frame) {
    std::vector<std::unique_ptr<BaseCell>> cells;
    for (const CategoryRow& row : kRows)
        cells.emplace_back(SearchCategoryCell::cellWithCategory(row.category, QString::fromLatin1(row.icon)));
    setCells(std::move(cells));
}

void SearchCategoryView::baseCellScrollViewDidTapCell(BaseCellScrollView* /*list*/, BaseCell* cell) {
    // Without a delegate the tap is dropped. Otherwise the category is read back from the cell's
    // data as an int.
    if (m_delegate)
        m_delegate->onCategorySelected(cell->data().toInt());
}
