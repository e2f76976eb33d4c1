/*
 * Hosts the contact-update screen in the tablet frame's pane, with the search screen pushed on top
 * of it. The contact editor goes into a popover anchored to a fixed rect in this view. Back pops
 * the front screen of the pane first.
 */
#include "UpdateContactsTabletController.h"

#include "app/search/SearchPhoneController.h"
#include "app/tablet/TabletView.h"
#include "platform/ui/NavigationController.h"

namespace {

const QRectF kPopoverAnchor(0, 0, 100, 100);

} // namespace

UpdateContactsTabletController::UpdateContactsTabletController() = default;

UpdateContactsTabletController::~UpdateContactsTabletController() = default;

// The screen is the tablet frame itself.
void UpdateContactsTabletController::loadView() {
    m_tabletView = TabletView::loadInstanceFromNib();
    setView(m_tabletView);
}

void UpdateContactsTabletController::viewDidLoad() {
    BaseController::viewDidLoad();
    m_tabletView->configureMapViewWithDelegate(this);
    // The contact-update screen gets this screen as its delegate, so the search screen and the
    // editor come back here to be shown.
    m_contactsController = new UpdateContactsController(this);
    m_tabletView->pushNewController(m_contactsController, this, true);
}

void UpdateContactsTabletController::viewWillAppear(bool animated) {
    BaseController::viewWillAppear(animated);
    m_tabletView->willAppear();
}

void UpdateContactsTabletController::onBackButton() {
    if (m_tabletView->numberOfControllers() >= 2)
        m_tabletView->popFrontMostController();
    else
        popController();
}

void UpdateContactsTabletController::mapManager(MapManager*, const MapEntry&) {}

void UpdateContactsTabletController::hideSearchController() {
    m_tabletView->popFrontMostController();
}

void UpdateContactsTabletController::openSearchController(SearchPhoneController* searchController) {
    m_tabletView->pushNewController(searchController, this, true);
}

void UpdateContactsTabletController::showDisplayContactController(ui::NavigationController* editor) {
    // A new popover replaces and destroys any earlier one.
    m_popover = std::make_unique<ui::PopoverController>(editor);
    m_popover->setDelegate(this);
    m_popover->presentFromRect(kPopoverAnchor, view(), true);
}

void UpdateContactsTabletController::dismissNewPersonController() {
    // Nothing happens if no editor has been shown yet.
    if (m_popover)
        m_popover->dismiss(true);
}

void UpdateContactsTabletController::popoverControllerDidDismissPopover(ui::PopoverController*) {
    // The contact-update screen may already be gone.
    if (m_contactsController)
        m_contactsController->revertContact();
}
