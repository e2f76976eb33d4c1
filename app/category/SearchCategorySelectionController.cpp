/*
 * Puts the nearby-category list over the whole screen and hands it the category delegate chosen at
 * construction. When that delegate is this controller, a chosen category opens its hits screen in
 * a fresh search logging context.
 */
#include "SearchCategorySelectionController.h"

#include "app/category/SearchCategoryController.h"
#include "app/category/SearchCategoryView.h"
#include "client/logging/SharedClientLogger.h"

// With no argument, the list's taps come back to onCategorySelected below.
SearchCategorySelectionController::SearchCategorySelectionController()
    : m_categoryDelegate(this) {}

SearchCategorySelectionController::SearchCategorySelectionController(
    SearchCategoryViewDelegate* categoryDelegate)
    : m_categoryDelegate(categoryDelegate) {}

void SearchCategorySelectionController::viewDidLoad() {
    BaseController::viewDidLoad();
    m_categoryView = new SearchCategoryView(view()->bounds());
    m_categoryView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    // The delegate may be another object. In that case the view never calls this controller's
    // onCategorySelected.
    m_categoryView->setDelegate(m_categoryDelegate.get());
    view()->addSubview(m_categoryView);
}

void SearchCategorySelectionController::onCategorySelected(int category) {
    // The context is reset before the hits screen is made and pushed.
    SharedClientLogger::resetContext(QStringLiteral("ctx-search"));
    pushViewController(new SearchCategoryController(category));
}
