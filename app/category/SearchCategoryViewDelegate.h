#pragma once

// Hears the category the user chose in the nearby-category list. GUI thread; must be a QObject.

class SearchCategoryViewDelegate {
public:
    virtual ~SearchCategoryViewDelegate() = default;
    virtual void onCategorySelected(int category) = 0;
};
