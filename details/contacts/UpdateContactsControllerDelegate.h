#pragma once

// The tablet host of the contact-update screen: it shows the search screen and the contact editor
// in its own places. GUI thread; must be a QObject.

class SearchPhoneController;

namespace ui {
class NavigationController;
} // namespace ui

class UpdateContactsControllerDelegate {
public:
    virtual ~UpdateContactsControllerDelegate() = default;
    virtual void hideSearchController() = 0;
    // Takes the search screen over.
    virtual void openSearchController(SearchPhoneController* searchController) = 0;
    // Takes the editor (in its navigation controller) over.
    virtual void showDisplayContactController(ui::NavigationController* editor) = 0;
    virtual void dismissNewPersonController() = 0;
};
