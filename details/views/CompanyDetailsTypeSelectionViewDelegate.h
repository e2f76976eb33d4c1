#pragma once

// What the map-type selector tells its owner when a type is chosen, on the GUI thread. The
// delegate must be a QObject; the selector does not own it.

class DetailsTypeSelectionView;

class CompanyDetailsTypeSelectionViewDelegate {
public:
    virtual ~CompanyDetailsTypeSelectionViewDelegate() = default;

    // The chosen segment's index plus the selector's index offset: 0 map, 1 photo, 2 hybrid.
    virtual void detailsTypeSelectionView(DetailsTypeSelectionView* view, int selectedType) = 0;
};
