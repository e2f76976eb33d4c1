#pragma once

// The tablet's contact-update screen: the contact-update screen and its search screen stacked in
// the tablet frame's left pane over the map, and the contact editor in a popover. Closing the
// popover by tapping outside it throws the merge away. GUI thread only; the screen owns the
// contact-update screen (through the pane) and the popover.

#include <memory>

#include <QPointer>

#include "app/BaseController.h"
#include "maps/MapManagerDelegate.h"
#include "platform/ui/PopoverController.h"

#include "UpdateContactsController.h"
#include "UpdateContactsControllerDelegate.h"

class TabletView;

class UpdateContactsTabletController : public BaseController,
                                       public MapManagerDelegate,
                                       public UpdateContactsControllerDelegate,
                                       public ui::PopoverControllerDelegate {
    Q_OBJECT

public:
    UpdateContactsTabletController();
    ~UpdateContactsTabletController() override;

    TabletView* tabletView() const { return m_tabletView; }
    UpdateContactsController* contactsController() const { return m_contactsController; }
    ui::PopoverController* popover() const { return m_popover.get(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // With two or more screens in the pane the front one goes; else this screen.
    void onBackButton() override;

    // MapManagerDelegate: a pin's information button does nothing here.
    void mapManager(MapManager* manager, const MapEntry& entry) override;
    // UpdateContactsControllerDelegate
    void hideSearchController() override;
    void openSearchController(SearchPhoneController* searchController) override;
    void showDisplayContactController(ui::NavigationController* editor) override;
    void dismissNewPersonController() override;
    // PopoverControllerDelegate: a tap outside the editor throws the merge away.
    void popoverControllerDidDismissPopover(ui::PopoverController* popover) override;

protected:
    void loadView() override;

private:
    QPointer<TabletView> m_tabletView;
    QPointer<UpdateContactsController> m_contactsController;
    std::unique_ptr<ui::PopoverController> m_popover;
};
