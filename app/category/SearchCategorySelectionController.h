#pragma once

// The first screen of the nearby flow: the six categories. On phones a chosen category opens its
// hits screen; on tablets the category goes to the tablet logic instead. GUI thread only; the
// category delegate is not owned.

#include <QPointer>

#include "platform/ui/WeakDelegate.h"

#include "app/BaseController.h"
#include "app/category/SearchCategoryViewDelegate.h"
#include "app/category/SearchCategoryView.h"

class SearchCategorySelectionController : public BaseController, public SearchCategoryViewDelegate {
    Q_OBJECT

public:
    // The screen itself hears the chosen category.
    SearchCategorySelectionController();
    explicit SearchCategorySelectionController(SearchCategoryViewDelegate* categoryDelegate);

    SearchCategoryView* categoryView() const { return m_categoryView; }

    void viewDidLoad() override;
    // Starts a new "show" context and opens the category's hits.
    void onCategorySelected(int category) override;

private:
    QPointer<SearchCategoryView> m_categoryView;
    ui::WeakDelegate<SearchCategoryViewDelegate> m_categoryDelegate;
};
